// Replacing the installed driver of a kind in the paint program's resource
// file by a library entry (or by nothing).
#pragma once
#include <cstdint>

#include "installer/driver_kind.h"
#include "installer/driver_list.h"
#include "platform/dos_file.h"

enum class DriverInstallResult : uint8_t {
    done,
    not_found,   // the chosen driver is no longer in the library
    no_memory,   // no room for the driver's data
    read_error,  // the driver's data cannot be read
    write_error, // appending to the resource file failed
};

// Removes the installed driver of the kind and, unless chosen is "None",
// appends the chosen library entry with the kind's type and fixed id. The
// new driver is read completely before the old one is removed, so that a
// library that cannot deliver it leaves the installed driver in place.
DriverInstallResult install_driver(DosHandle resources, DosHandle library, const DriverKind& kind,
                                   const DriverListEntry& chosen);

// The row-25 message for a failure; %s stands for the resource file's name.
const char* driver_install_message(DriverInstallResult result);

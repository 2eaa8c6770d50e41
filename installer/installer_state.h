// What one installer run works on: the block read from the paint program's
// file and the open resource files with their driver lists.
#pragma once
#include "installer/driver_list.h"
#include "platform/dos_file.h"
#include "resources/config_block.h"

struct DriverLibrary {
    const char* file_name;
    const DriverKind* kind;
    DosHandle handle; // 0 while not open
    DriverList list;
};

struct InstallerState {
    ConfigBlock block;
    DosHandle resources; // KSTV.RES, 0 while not open
    DriverLibrary screen_drivers;
    DriverLibrary printer_drivers;
};

constexpr const char* program_file_name = "KSTV.EXE";
constexpr const char* resource_file_name = "KSTV.RES";

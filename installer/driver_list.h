// The drivers a library offers, built once when the library is opened:
// entry 0 is "None", the others follow in library order.
#pragma once
#include <cstdint>

#include "installer/driver_kind.h"
#include "platform/dos_file.h"
#include "resources/resource_file.h"

constexpr uint32_t driver_none_id = 0xFFFFFFFF;
constexpr uint16_t driver_list_name_size = 42;

#pragma pack(push, 1)
struct DriverListEntry {
    uint16_t reserved; // always 0
    uint32_t id;       // of the library entry; driver_none_id for "None"
    char name[driver_list_name_size];
};
#pragma pack(pop)
static_assert(sizeof(DriverListEntry) == 48);

struct DriverList {
    DriverListEntry* entries; // allocated from DOS memory
    uint16_t count;
};

// Fills list from the library: every entry of the kind's type whose data
// starts with the kind's signature and is long enough to hold a name. A
// library without entries gives just "None". False when the list cannot be
// allocated; list is then empty.
bool build_driver_list(DosHandle library, const DriverKind& kind, DriverList* list);
void free_driver_list(DriverList* list);

// Finds the installed driver's entry in the resource file (by id or as the
// first of its type) and its data; false when there is none.
bool find_installed_entry(DosHandle resources, const DriverKind& kind, ResourceEntry* entry);
// Index of the list entry naming the installed driver (names compared
// without regard to case); 0 when nothing is installed or nothing matches.
uint16_t find_installed_driver(DosHandle resources, const DriverKind& kind, const DriverList& list);

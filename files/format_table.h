// The registered format modules: one record per "IFMT" entry found at
// start-up (at most 20, in resource order), each loaded on first use.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"
#include "files/format_module.h"
#include "platform/dos_file.h"
#include "resources/startup_resources.h"

constexpr uint16_t format_table_limit = 20;

struct FormatRecord {
    char name[FORMAT_NAME_SIZE];
    char extension[FORMAT_EXTENSION_SIZE];
    FormatModule* module; // null until loaded
    uint16_t resource_id;
};

struct FormatTable {
    FormatRecord records[format_table_limit];
    uint16_t count;
};

extern FormatTable format_table;

// Records a module from the header that follows its "QUILIFMT" signature
// (KSTV_FORMAT_MODULE_HEADER_SIZE bytes); false when the table is full.
bool fmt_register(const uint8_t* header, uint16_t resource_id);
// Records the formats that the start-up pass found.
void fmt_register_found(const StartupResources& found);
// Records every well-formed "IFMT" entry of an open resource file.
bool fmt_register_file(DosHandle handle);
// Unloads every module and empties the table.
void fmt_clear();

// The module for the path's extension, loaded from `resource_file` if
// needed; null when no format has that extension or it cannot be loaded.
FormatModule* fmt_lookup(const char* path);
// Unloads the modules of other extensions than the path's (before Open and
// Save), and runs the unload hook.
void fmt_unload_others(const char* path);
// Unloads every module and runs the unload hook.
void fmt_unload_all();
// What else goes when modules are unloaded (the palette's colour cube).
void fmt_set_unload_hook(void (*release)());

// The record of a registered extension (three letters, any case), or null.
const FormatRecord* fmt_find_extension(const char* extension);
// The extension of a DOS path's last component ("PCX" of "C:\A.B\PIC.PCX"),
// upper-cased into out (4 bytes); empty when there is none or it is longer
// than three characters.
void fmt_path_extension(const char* path, char* out);

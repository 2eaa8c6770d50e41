// One format module loaded from its "IFMT" resource entry: the entry's
// bytes (signature checked, code descrambled) and the bound part.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"
#include "platform/dos_file.h"
#include "platform/part_loader.h"

struct FormatModule {
    uint8_t* image; // the header, then the module's object (dos_alloc)
    LoadedPart* part;
    FormatReadInfo read_info;
    FormatLoad load;
    FormatSave save;
};

// Loads the entry "IFMT" id (sign-extended) of the open file. When the
// image's memory cannot be had, `make_room` (if given) runs once and the
// allocation is tried again. Null, with nothing left allocated, when the
// entry is missing or damaged or the part does not bind.
FormatModule* format_module_load(DosHandle handle, uint16_t id, void (*make_room)());
// Frees the module; accepts null; returns null.
FormatModule* format_module_unload(FormatModule* module);

// The module's option word for save: the configuration's word that the
// header's flags choose (0 when they choose none).
uint16_t format_option_word(const FormatModule* module);

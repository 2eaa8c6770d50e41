#include "resources/config_block.h"

ConfigBlock config_block = {
    {'K', 'S', 'T', 'v'},
    config_version_major,
    config_version_minor,
    config_version_letter,
    0,      // printer_port: LPT1
    0xFFFF, // reserved
    image_memory_xms,
    8,   // default_printer: the printer driver's first mode
    6,   // small_airbrush
    12,  // large_airbrush
    640, // new_width
    480, // new_depth
    0,   // macbinary_flags
    0,   // iff_flags
    0,   // tiff_flags
    0,   // gif_flags
    12,  // dos_reserve_kb
    0,   // full_screen
    startup_none,
    menu_type_drop_down,
    386,    // processor
    0xFFFF, // sort_palette
    "PCX",
    "PCX",
    "CMP",
    "BRS",
    "ABCDEFGHIJ",
    "C:\\KST\\",
    {},
};

// The run-time defaults of the paint program: a 237-byte record inside
// its executable file, rewritten in place by the installer. Its layout is a
// file format shared by both programs and by printer drivers.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct ConfigBlock {
    char tag[4]; // "KSTv", no terminator
    uint16_t version_major;
    uint16_t version_minor;
    uint16_t version_letter; // a character code
    uint16_t printer_port;   // 0 LPT1, 1 LPT2, 2 LPT3
    uint16_t reserved_12;    // no reader or writer
    uint16_t image_memory;   // 1 DOS, 2 XMS, 3 EMS
    uint16_t default_printer;
    uint16_t small_airbrush;
    uint16_t large_airbrush;
    uint16_t new_width;
    uint16_t new_depth;
    uint16_t macbinary_flags;
    uint16_t iff_flags;
    uint16_t tiff_flags;
    uint16_t gif_flags;
    uint16_t dos_reserve_kb;
    uint16_t full_screen;      // nonzero: full-screen view
    uint16_t startup_function; // 0 none, 1 New, 2 Open, 3 About
    uint16_t menu_type;        // 1 pull-down, 2 drop-down
    uint16_t processor;
    uint16_t sort_palette;
    char save_screen_type[4];
    char default_file_type[4];
    char palette_ext[4];
    char brush_ext[4];
    char drive_map[27];
    char resource_path[81];
    uint8_t reserved_170[67];
};
#pragma pack(pop)

static_assert(sizeof(ConfigBlock) == 237);
static_assert(offsetof(ConfigBlock, version_major) == 4);
static_assert(offsetof(ConfigBlock, printer_port) == 10);
static_assert(offsetof(ConfigBlock, image_memory) == 14);
static_assert(offsetof(ConfigBlock, new_width) == 22);
static_assert(offsetof(ConfigBlock, macbinary_flags) == 26);
static_assert(offsetof(ConfigBlock, dos_reserve_kb) == 34);
static_assert(offsetof(ConfigBlock, processor) == 42);
static_assert(offsetof(ConfigBlock, sort_palette) == 44);
static_assert(offsetof(ConfigBlock, save_screen_type) == 46);
static_assert(offsetof(ConfigBlock, brush_ext) == 58);
static_assert(offsetof(ConfigBlock, drive_map) == 62);
static_assert(offsetof(ConfigBlock, resource_path) == 89);
static_assert(offsetof(ConfigBlock, reserved_170) == 170);

constexpr uint16_t config_version_major = 2;
constexpr uint16_t config_version_minor = 0;
constexpr uint16_t config_version_letter = 'd';

constexpr uint16_t image_memory_dos = 1;
constexpr uint16_t image_memory_xms = 2;
constexpr uint16_t image_memory_ems = 3;

constexpr uint16_t startup_none = 0;
constexpr uint16_t startup_new = 1;
constexpr uint16_t startup_open = 2;
constexpr uint16_t startup_about = 3;

constexpr uint16_t menu_type_pull_down = 1;
constexpr uint16_t menu_type_drop_down = 2;

// The paint program's copy, statically initialised with the shipped values
// in its writable data (library kstv_config_data, linked by the paint
// program and its tests only, so that its program file holds one block).
// Options and a few commands change it for one run; nothing writes it back.
extern ConfigBlock config_block;

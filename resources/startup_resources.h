// The one pass over the paint program's resource file at start-up. It
// records what it finds in a plain record; the subsystems that own those
// tables (screen, tool box, formats, brushes, menus, fonts, messages) take
// their parts from it. The screen driver is loaded here.
#pragma once
#include <cstdint>

#include "abi/screen_driver.h"
#include "platform/dos_file.h"
#include "platform/part_loader.h"

constexpr uint16_t startup_icon_count = 18;
constexpr uint16_t startup_format_limit = 20;
constexpr uint16_t startup_brush_set_size = 288;
constexpr uint16_t startup_menu_count = 4; // Desk, File, Edit, Extra
constexpr uint16_t startup_family_list_size = 51;
constexpr uint16_t startup_family_limit = 49;
constexpr uint16_t startup_message_count = 119;
constexpr uint16_t startup_message_size = 42; // 41 characters and a NUL
constexpr uint16_t startup_text_entry_size = 43;
constexpr uint32_t startup_no_about_picture = 0xFFFFFFFF;

struct StartupFormat {
    char name[25];        // from byte 50 of the module header, NUL-terminated
    char extension[4];    // from byte 46, NUL-terminated
    uint16_t resource_id; // low 16 bits of the entry's id
};

struct StartupMenu {
    uint8_t* data; // the whole "MENU" entry (dos_alloc), or null
    uint16_t length;
};

struct StartupResources {
    // The last "VGAD" entry's driver: its table image (the start of a
    // dos_alloc block that also holds the object) and the bound part.
    KstvScreenTable* driver_table;
    LoadedPart* driver_part;
    // One-bit icons by id (dos_alloc), their bits inverted from the file.
    uint8_t* icons[startup_icon_count];
    StartupFormat formats[startup_format_limit];
    uint16_t format_count;
    bool brushes_found;
    uint8_t brushes[startup_brush_set_size];
    StartupMenu menus[startup_menu_count];
    uint16_t font_count;
    // The distinct font families as a NUL-terminated byte string
    // (startup_family_list_size bytes, dos_alloc).
    uint8_t* family_list;
    bool message_found[startup_message_count];
    char messages[startup_message_count][startup_message_size];
    uint32_t about_picture_id;
};

// Empties the record: no driver, icons or menus, no About picture.
void startup_resources_clear(StartupResources& found);
// Frees everything the record holds (the driver too) and empties it.
void startup_resources_release(StartupResources& found);

// Allocates the family list (false if it cannot), then visits every entry
// of the open file once; returns the walk's result. Malformed entries are
// skipped and leave the item absent.
bool load_startup_resources(DosHandle handle, StartupResources& found);

// The program's record, filled at start-up.
extern StartupResources startup_resources;

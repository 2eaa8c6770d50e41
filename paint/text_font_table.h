// The font table: one record per "FONT" resource of the resource file, in
// file order, and the families in order of first appearance, which are
// the entries of the " Fonts" menu.
#pragma once
#include <cstdint>

#include "paint/text_font.h"
#include "platform/dos_file.h"

constexpr uint16_t font_family_limit = 49;

#pragma pack(push, 1)
struct FontRecord {
    char name[font_name_size];
    uint16_t family;
    uint32_t id;
    uint16_t point_size;
};
#pragma pack(pop)
static_assert(sizeof(FontRecord) == 41);

struct FontTable {
    FontRecord* fonts; // dos_alloc, or null
    uint16_t count;
    // Family numbers of the Fonts menu entries.
    uint8_t families[font_family_limit];
    uint16_t family_count;
};

extern FontTable font_table;

// Reads the header of every "FONT" entry; entries too short for a header
// are left out. Replaces the previous table; false when it holds no font
// (or there was no memory for it).
bool collect_font_table(DosHandle resource_file);
void release_font_table();

// The first font of the family with the point size, or -1.
int find_font(uint8_t family, uint16_t point_size);
// The first font of the family, or -1.
int first_font_of(uint8_t family);

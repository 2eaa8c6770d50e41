#include "paint/text_font_table.h"

#include <cstring>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"

FontTable font_table = {};

namespace {

constexpr uint16_t header_start = font_point_size_at + 1; // name, family, size

bool is_font(const ResourceEntry& entry) { return std::memcmp(entry.type, "FONT", 4) == 0; }

void add_family(uint8_t family) {
    for (uint16_t i = 0; i < font_table.family_count; ++i)
        if (font_table.families[i] == family) return;
    if (font_table.family_count < font_family_limit) font_table.families[font_table.family_count++] = family;
}

bool add_font(const ResourceEntry& entry, DosHandle handle, uint16_t, void* context) {
    const uint16_t capacity = *static_cast<const uint16_t*>(context);
    if (!is_font(entry) || entry.length < font_header_size || font_table.count >= capacity) return true;
    uint8_t header[header_start];
    if (!res_read(header, handle, sizeof header)) return true;
    FontRecord& font = font_table.fonts[font_table.count++];
    std::memcpy(font.name, header, font_name_size);
    font.name[font_name_size - 1] = '\0';
    font.family = header[font_family_at];
    font.id = entry.id;
    font.point_size = header[font_point_size_at];
    add_family(header[font_family_at]);
    return true;
}

} // namespace

bool collect_font_table(DosHandle resource_file) {
    release_font_table();
    uint16_t capacity = res_count(resource_file, "FONT");
    if (capacity == 0) return false;
    font_table.fonts = static_cast<FontRecord*>(dos_alloc(sizeof(FontRecord) * capacity));
    if (font_table.fonts == nullptr) return false;
    res_enumerate(resource_file, add_font, &capacity);
    return font_table.count > 0;
}

void release_font_table() {
    dos_free(font_table.fonts);
    font_table = {};
}

int find_font(uint8_t family, uint16_t point_size) {
    for (uint16_t i = 0; i < font_table.count; ++i)
        if (font_table.fonts[i].family == family && font_table.fonts[i].point_size == point_size) return i;
    return -1;
}

int first_font_of(uint8_t family) {
    for (uint16_t i = 0; i < font_table.count; ++i)
        if (font_table.fonts[i].family == family) return i;
    return -1;
}

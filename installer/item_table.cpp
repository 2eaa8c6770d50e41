#include "installer/item_table.h"

#include "resources/config_block.h"

namespace {

constexpr ItemChoice printers[] = {
    {0, " LaserJet 75 DPI   "}, {1, " LaserJet 100 DPI  "}, {2, " LaserJet 150 DPI  "},
    {3, " LaserJet 300 DPI  "}, {4, " PostScript 75 DPI "}, {5, " PostScript 100 DPI"},
    {6, " PostScript 150 DPI"}, {7, " PostScript 300 DPI"}, {8, " Dot matrix        "},
};
constexpr ItemChoice ports[] = {{0, " LPT1"}, {1, " LPT2"}, {2, " LPT3"}};
constexpr ItemChoice startup_functions[] = {
    {startup_none, " NONE  "},
    {startup_new, " NEW   "},
    {startup_open, " OPEN  "},
    {startup_about, " ABOUT "},
};
constexpr ItemChoice menu_types[] = {{menu_type_pull_down, " PULL DOWN "},
                                     {menu_type_drop_down, " DROP DOWN "}};
constexpr ItemChoice image_memories[] = {
    {image_memory_dos, " DOS "}, {image_memory_xms, " XMS "}, {image_memory_ems, " EMS "}};

constexpr uint16_t field(size_t offset) { return static_cast<uint16_t>(offset); }

constexpr DefaultsItem choice_item(const char* label, size_t offset, const ItemChoice* choices,
                                   uint8_t count) {
    return {label, ItemKind::choice, field(offset), 2, 0, 0, 0, 0, false, choices, count};
}
constexpr DefaultsItem flag_item(const char* label, size_t offset, uint16_t mask, bool yes_when_set) {
    return {label, ItemKind::flag, field(offset), 2, 0, 0, 0, mask, yes_when_set, nullptr, 0};
}
constexpr DefaultsItem on_off_item(const char* label, size_t offset) {
    return {label, ItemKind::on_off, field(offset), 2, 0, 0, 0, 0, false, nullptr, 0};
}
constexpr DefaultsItem number_item(const char* label, size_t offset, int16_t low, int16_t high) {
    return {label, ItemKind::number, field(offset), 2, 5, low, high, 0, false, nullptr, 0};
}
constexpr DefaultsItem text_item(const char* label, ItemKind kind, size_t offset, size_t size,
                                 uint16_t width) {
    return {label, kind, field(offset), field(size), width, 0, 0, 0, false, nullptr, 0};
}

#define CHOICES(list) list, static_cast<uint8_t>(sizeof(list) / sizeof(list[0]))
#define FIELD(name) offsetof(ConfigBlock, name)
#define TEXT_FIELD(name) offsetof(ConfigBlock, name), sizeof(ConfigBlock::name)

} // namespace

const DefaultsItem defaults_items[defaults_item_count] = {
    choice_item("Default printer:", FIELD(default_printer), CHOICES(printers)),
    choice_item("Printer port:", FIELD(printer_port), CHOICES(ports)),
    number_item("Default new width:", FIELD(new_width), 32, 32760),
    number_item("Default new depth:", FIELD(new_depth), 32, 32760),
    flag_item("Macbinary header:", FIELD(macbinary_flags), 0x0002, false),
    flag_item("Compress IFF/LBM files:", FIELD(iff_flags), 0x0001, false),
    flag_item("Compress TIFF files:", FIELD(tiff_flags), 0x0010, false),
    flag_item("Create GIF 87a files:", FIELD(gif_flags), 0x1000, true),
    on_off_item("Default to full screen:", FIELD(full_screen)),
    choice_item("Startup function:", FIELD(startup_function), CHOICES(startup_functions)),
    text_item("Default file type:", ItemKind::text, TEXT_FIELD(default_file_type), 3),
    text_item("File type for save screen:", ItemKind::text, TEXT_FIELD(save_screen_type), 3),
    text_item("Palette file extension:", ItemKind::text, TEXT_FIELD(palette_ext), 3),
    text_item("Brush file extension:", ItemKind::text, TEXT_FIELD(brush_ext), 3),
    number_item("Small airbrush size:", FIELD(small_airbrush), 3, 48),
    number_item("Large airbrush size:", FIELD(large_airbrush), 3, 48),
    choice_item("Menu type:", FIELD(menu_type), CHOICES(menu_types)),
    choice_item("Image memory:", FIELD(image_memory), CHOICES(image_memories)),
    text_item("Drive map:", ItemKind::text, TEXT_FIELD(drive_map), 26),
    text_item("Path to KST.RES:", ItemKind::path, TEXT_FIELD(resource_path), 48),
};

#include "app/options.h"

#include <cctype>
#include <cstddef>
#include <cstring>

namespace {

enum class Change : uint8_t { set, set_bits, clear_bits };

struct Option {
    char keyword[4];
    size_t field; // byte offset of a 16-bit field of the packed block
    Change change;
    uint16_t value;
};

constexpr Option option_table[] = {
    {"DOS", offsetof(ConfigBlock, image_memory), Change::set, image_memory_dos},
    {"XMS", offsetof(ConfigBlock, image_memory), Change::set, image_memory_xms},
    {"EMS", offsetof(ConfigBlock, image_memory), Change::set, image_memory_ems},
    {"LP1", offsetof(ConfigBlock, printer_port), Change::set, 0},
    {"LP2", offsetof(ConfigBlock, printer_port), Change::set, 1},
    {"LP3", offsetof(ConfigBlock, printer_port), Change::set, 2},
    {"MBH", offsetof(ConfigBlock, macbinary_flags), Change::set, 1},
    {"MBN", offsetof(ConfigBlock, macbinary_flags), Change::set, 2},
    {"IFN", offsetof(ConfigBlock, iff_flags), Change::set_bits, 0x0001},
    {"IFC", offsetof(ConfigBlock, iff_flags), Change::clear_bits, 0x0001},
    {"TGN", offsetof(ConfigBlock, tiff_flags), Change::set_bits, 0x0010},
    {"TGC", offsetof(ConfigBlock, tiff_flags), Change::clear_bits, 0x0010},
    {"G87", offsetof(ConfigBlock, gif_flags), Change::set_bits, 0x1000},
    {"G89", offsetof(ConfigBlock, gif_flags), Change::clear_bits, 0x1000},
    {"FUL", offsetof(ConfigBlock, full_screen), Change::set, 0xFFFF},
    {"WND", offsetof(ConfigBlock, full_screen), Change::set, 0},
    {"NEW", offsetof(ConfigBlock, startup_function), Change::set, startup_new},
    {"OPN", offsetof(ConfigBlock, startup_function), Change::set, startup_open},
    {"ABT", offsetof(ConfigBlock, startup_function), Change::set, startup_about},
    {"NON", offsetof(ConfigBlock, startup_function), Change::set, startup_none},
    {"DDM", offsetof(ConfigBlock, menu_type), Change::set, menu_type_drop_down},
    {"PDM", offsetof(ConfigBlock, menu_type), Change::set, menu_type_pull_down},
    {"SPL", offsetof(ConfigBlock, sort_palette), Change::set, 0xFFFF},
    {"NSP", offsetof(ConfigBlock, sort_palette), Change::set, 0},
};

// The option the argument names, or null.
const Option* find_option(const char* argument) {
    if (argument[0] != '/') return nullptr;
    char keyword[4] = {};
    for (size_t k = 0; k < 3; ++k) {
        const char c = argument[1 + k];
        if (c == '\0') return nullptr; // fewer than three characters name no option
        keyword[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const Option& option : option_table)
        if (std::memcmp(option.keyword, keyword, 3) == 0) return &option;
    return nullptr;
}

} // namespace

bool names_option(const char* argument) { return find_option(argument) != nullptr; }

void apply_option(const char* argument, ConfigBlock* config) {
    const Option* option = find_option(argument);
    if (option == nullptr) return;
    auto* bytes = reinterpret_cast<unsigned char*>(config) + option->field;
    uint16_t field = 0;
    std::memcpy(&field, bytes, sizeof field);
    switch (option->change) {
    case Change::set:
        field = option->value;
        break;
    case Change::set_bits:
        field = static_cast<uint16_t>(field | option->value);
        break;
    case Change::clear_bits:
        field = static_cast<uint16_t>(field & ~option->value);
        break;
    }
    std::memcpy(bytes, &field, sizeof field);
}

// The twenty items of the run-time defaults page: label, field of the
// configuration block, how the value is shown and what Enter does.
#pragma once
#include <cstddef>
#include <cstdint>

enum class ItemKind : uint8_t {
    choice, // Enter steps through the choices; other values stay
    flag,   // Enter flips one bit
    on_off, // Enter toggles 0 and 0xFFFF; shown YES when nonzero
    number, // edited; kept when low <= value < high as a signed 16-bit number
    text,   // edited; stored in upper case
    path,   // as text, and ends in a backslash
};

struct ItemChoice {
    uint16_t value;
    const char* shown;
};

struct DefaultsItem {
    const char* label;
    ItemKind kind;
    uint16_t offset;           // of the field in ConfigBlock
    uint16_t field_size;       // bytes of a text field
    uint16_t edit_width;       // characters typed for edited items
    int16_t low;               // number range, low inclusive
    int16_t high;              // number range, high exclusive
    uint16_t flag_mask;        // flag bit
    bool yes_when_set;         // flag shown YES while the bit is set (else while clear)
    const ItemChoice* choices; // choice items, in stepping order
    uint8_t choice_count;
};

constexpr int defaults_item_count = 20;
constexpr int defaults_label_column = 4;
constexpr int defaults_first_row = 3;
constexpr int defaults_label_width = 27;
constexpr int defaults_edit_column = 32;

extern const DefaultsItem defaults_items[defaults_item_count];

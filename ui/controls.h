// The records of the toolkit. Every window heads a singly linked list of
// control records; each record begins with a Control (its kind and the
// next record). Dialogs own the records, usually as local variables; the
// toolkit never allocates or frees them.
#pragma once
#include <cstdint>

#include "screen/events.h"

enum ControlKind : uint16_t {
    kind_window = 1,
    kind_button = 4,
    kind_icon_button = 8,
    kind_label = 16,
    kind_text_box = 32,
    kind_list = 64,
    kind_vscroll = 128,
    kind_hscroll = 256,
    kind_check_box = 0x4000,
    kind_edit_field = 0x8000,
};

// Bits of hit_test. A control that reacts adds its kind; a scroll bar adds
// its kind and one of the part bits.
constexpr uint16_t hit_menu_bar = 0x0002;
constexpr uint16_t hit_first_arrow = 0x0200;
constexpr uint16_t hit_second_arrow = 0x0400;
constexpr uint16_t hit_track_before = 0x0800;
constexpr uint16_t hit_track_after = 0x1000;
constexpr uint16_t hit_thumb = 0x2000;

// Enabled flags: only control_enabled enables; control_shown_disabled is
// the value callers use for a control that is shown but inactive.
constexpr uint16_t control_enabled = 0xFFFF;
constexpr uint16_t control_shown_disabled = 0xAA55;
inline bool is_enabled(uint16_t flag) { return flag == control_enabled; }

struct Control {
    uint16_t kind;
    Control* next;
};

struct WindowRecord {
    Control head;
    Rect saved;          // frame and shadow, the area the background came from
    uint8_t* background; // screen image (dos_alloc), null when nothing is saved
};

struct Button {
    Control head;
    Rect rect;
    const char* label;
    uint16_t enabled;
};

// A function run by a pressed icon button.
using IconAction = uint16_t (*)();

struct IconButton {
    Control head;
    int16_t x, y;
    Rect rect;
    uint8_t selected;
    uint16_t enabled;
    uint16_t flat;
    const uint8_t* icon; // one-bit icon
    IconAction action;
};

struct Label {
    Control head;
    int16_t x, y;
    const char* text;
    uint16_t enabled;
};

struct TextBox {
    Control head;
    int16_t x, y;
    int16_t width; // characters
    Rect rect;
    const char* text;
    uint16_t flag; // set by callers, read by nothing
};

struct CheckBox {
    Control head;
    int16_t x, y;
    Rect rect;
    uint16_t enabled;
    const char* label;
    uint8_t checked;
};

// Turns a key code into the code to insert, 0 when the key is refused.
using KeyFilter = uint16_t (*)(uint16_t key);

struct EditField {
    Control head;
    int16_t x, y;
    int16_t capacity; // buffer size, NUL included
    int16_t caret;
    KeyFilter filter;
    uint8_t focus;
    Rect frame;
    char* text;
    uint16_t enabled;
};

struct List {
    Control head;
    int16_t x, y;
    int16_t width; // characters; each item takes width + 1 bytes
    int16_t rows;
    int16_t count;
    int16_t first;
    Rect rect;
    const char* items;
};

struct ScrollBar {
    Control head;
    int16_t x, y, length;
    Rect bar, first_arrow, second_arrow, thumb, track;
    uint16_t enabled;
    int16_t minimum, maximum, value;
};

// Links the record at the end of the window's list.
void append_control(WindowRecord& window, Control& record, uint16_t kind);

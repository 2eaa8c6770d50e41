// The text tool (tool 2): the text state, the handlers of the " Fonts" and
// " Text" menus, loading the chosen font, and text entry, in which the
// typed line stays editable on the canvas until entry ends.
#pragma once
#include <cstdint>

#include "paint/text_font.h"
#include "paint/tool_press.h"
#include "screen/events.h"

enum TextAlignment : uint16_t { align_left, align_centre, align_right };

struct TextState {
    uint16_t family; // entry of the Fonts menu
    uint16_t size;   // index into point_sizes
    uint16_t chosen; // index into the font table
    int16_t loaded;  // the font whose data is in memory, or -1
    FontData font;   // its resource (dos_alloc)
    uint16_t alignment;
    uint16_t colour;
    uint8_t active; // text entry goes on
    char line[font_line_limit];
    uint16_t length;
    Point start; // the press that began the entry
    Point at;    // the line's current top left
    bool caret_shown;
    uint8_t* saved_image; // screen image under the drawn line (dos_alloc), or null
};

extern TextState text_state;

// Menu handlers; each acts only while a picture is open.
void choose_alignment(uint16_t entry, uint16_t buttons);
void choose_size(uint16_t entry, uint16_t buttons);
void choose_family(uint16_t entry, uint16_t buttons);

// Makes the chosen font the loaded one; false when none could be loaded.
bool load_font();
// Frees the loaded font's data.
void forget_loaded_font();

// A new picture: no entry, empty line, left alignment, the first family
// with its smallest size.
void reset_text_for_picture();

// Sets the Text and Fonts menus' handlers.
void install_text_tool();

// The tool's press: the pressed colour becomes the text colour and entry
// starts at the point.
void text_tool_press(const ToolPress& press);
// Ends any entry and begins one at the point (inside the canvas window),
// unless the font cannot be loaded or the point lies too near the right
// or bottom edge.
void start_text(Point point);
// The main loop's step: takes one waiting key into the line.
void text_entry_pass();
// Leaves the drawn line on the canvas and ends entry.
void end_text();
void show_caret(bool on);

// Whether the waiting key is an Alt combination of the menu shortcuts.
bool alt_shortcut_waiting();

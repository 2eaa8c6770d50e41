// The tool box: the 18 tool icons as icon buttons beside the canvas in
// window mode, each pressed while its tool is current.
#pragma once
#include <cstdint>

#include "ui/controls.h"

// The one-bit icons by tool index, from the resource file.
extern const uint8_t* tool_icons[18];
extern IconButton tool_buttons[18];

// Appends the 18 buttons to the window's controls and draws them in two
// columns inside a sunken panel; each keeps its pressed flag.
void add_tool_box(WindowRecord& window);
void redraw_tool_icon(uint16_t tool);
// The tool a button stands for, or -1.
int tool_of_button(const IconButton* button);
// Clears every pressed flag and Tools menu mark.
void clear_tool_marks();

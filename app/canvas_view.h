// The canvas view: the screen laid out for the open picture, either in a
// window beside the tool box or filling the screen below the menu bar,
// with a scroll bar for each direction in which the picture is larger
// than the view.
#pragma once
#include <cstdint>

#include "ui/controls.h"

struct CanvasView {
    int16_t width, height; // W x H: the part of the picture shown
    ScrollBar vertical, horizontal;
    bool has_vertical, has_horizontal;
};

extern CanvasView canvas_view;

// Rebuilds the desktop's controls and the view for the open picture in
// full-screen (nonzero) or window mode, and draws the canvas.
void layout_view(uint16_t full);
// After a change of the current palette: the interface colours chosen
// from it, the view laid out again and the Colour menu's swatches.
void show_new_palette();
// The "Full scn" command: commits the canvas and flips the mode.
void toggle_full_screen(uint16_t index, uint16_t buttons);
// After a scroll bar of the view has moved: the new scroll position, and
// the canvas drawn from the picture there.
void scroll_canvas();

// The application state that the commands, the main loop and the tools
// share, the drawing colours, and the canvas as the tools see it. The
// canvas view lays the canvas out; the tool dispatcher reads it.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "paint/tool_press.h"
#include "screen/events.h"

constexpr int16_t no_tool = -1;
constexpr uint16_t tool_count = 18;

struct AppState {
    uint8_t running;            // 0xFF while the main loop goes on
    uint8_t picture_open;
    uint8_t selection_floating; // a selection floats above the canvas
    uint8_t canvas_newer;       // the canvas holds painting not yet in the picture
    int16_t modified;           // -1 after a press on the canvas, 0 once saved or new
    int16_t current_tool;       // 0 to 17, or no_tool
    int16_t previous_tool;
};

extern AppState app_state;
extern DrawingColours drawing_colours;

// The open picture, or null.
extern Bitmap* picture;

// Where the picture is shown: the canvas window rectangle (corners
// inclusive), the hit rectangle in which a press goes to the tool, the
// canvas origin (the window's top left) and the scroll position (left
// column h, top row v of the view in the picture).
struct CanvasPlace {
    Rect window;
    Rect hit;
    Point origin;
    int16_t h, v;
};

extern CanvasPlace canvas_place;

// The current palette: 256 red, green, blue triples.
extern uint8_t current_palette[768];

// Start-up's state: running, no picture, no tool, previous tool 0.
void reset_app_state();

// Draws the canvas window from the picture at the scroll position (the
// screen driver's show_view through the image-memory back end).
void show_canvas();
// Copies the canvas window into the picture and clears canvas_newer.
void store_canvas();
// Stores the canvas when it holds painting the picture lacks.
void commit_canvas();

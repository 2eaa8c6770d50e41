// The open picture and what belongs to it: its palette, its name, the
// state the commands share about it, and where the canvas shows it. The
// layers above (the tools, the image operations, the file commands and
// printing) read and change the picture here rather than in each other.
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi/bitmap.h"
#include "document/undo_history.h"
#include "imagemem/geometry.h"

constexpr int16_t no_tool = -1;

struct AppState {
    uint8_t running; // 0xFF while the main loop goes on
    uint8_t picture_open;
    uint8_t selection_floating; // a selection floats above the canvas
    uint8_t canvas_newer;       // the canvas holds painting not yet in the picture
    int16_t modified;           // -1 after a press on the canvas, 0 once saved or new
    int16_t current_tool;       // 0 to 17, or no_tool
    int16_t previous_tool;
};

extern AppState app_state;

// The open picture, or null.
extern Bitmap* picture;

// The picture's undo history.
extern UndoHistory undo_history;

// The current palette: 256 red, green, blue triples.
extern uint8_t current_palette[768];

// The picture's file name without folder and extension; empty: untitled.
constexpr size_t picture_name_size = 9;
extern char picture_name[picture_name_size];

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

// The document as at start-up: the picture released, untitled, running
// with no picture open and no tool, the canvas place cleared. The palette
// stays; every new picture brings its own.
void reset_document();

// What the tool dispatcher hands a tool that runs while its button is held:
// the press and the rules the drag follows.
#pragma once
#include <cstdint>

#include "screen/events.h"

// Moves a point of the drag under the constraint keys, relative to start.
using ConstrainFunction = void (*)(Point start, Point& point);

struct ToolPress {
    Point start;                 // the press point, already snapped
    uint16_t buttons;            // button mask of the press
    Rect canvas;                 // the canvas window rectangle, corners inclusive
    ConstrainFunction constrain; // the axis constraint; null for none
};

struct DrawingColours {
    uint16_t left;  // the left-button colour
    uint16_t right; // the right-button colour
};

// The left-button colour when bit 0 of the mask is set, else the right.
inline uint16_t pressed_colour(const DrawingColours& colours, uint16_t buttons) {
    return (buttons & 1) != 0 ? colours.left : colours.right;
}

// The drag's point: constrained against the press, then clamped to bounds.
void follow_drag(const ToolPress& press, const Rect& bounds, Point& point);

// Polls until the pointer, constrained and clamped, leaves `from` or the
// buttons are released; returns the buttons and leaves the new point.
uint16_t wait_for_move(const ToolPress& press, const Rect& bounds, Point from, Point& point);

// Follows the drag within bounds from the pointer's point at the call until
// the buttons are released: after each move, and at the release, calls
// step(from, to) with the point before and the point now (the same point
// when released without moving).
template <typename Step>
void follow_drag_steps(const ToolPress& press, const Rect& bounds, Step&& step) {
    Point at{};
    uint16_t buttons = get_event(at);
    follow_drag(press, bounds, at);
    while (buttons != 0) {
        Point next{};
        buttons = wait_for_move(press, bounds, at, next);
        step(at, next);
        at = next;
    }
}

// Mouse events, hit tests and the beep. Input is polled: an event is a
// held button with the pointer position, read through the screen driver.
#pragma once
#include <cstdint>

#include "imagemem/geometry.h"

// The pushed-back click stands for a press of the left button at a point
// (Enter or Esc in a dialog); x or y of -1 means none.
void push_back_click(Point point);
// Delivers a pending pushed-back click once, as the left button;
// otherwise polls the mouse. The point always receives a position. Every
// loop of the program reads the mouse here, so here the program acts on a
// request to end it (platform/termination_signal.h).
uint16_t get_event(Point& point);

bool point_in_rect(Point point, Rect rect);
void set_rect(Rect& rect, int16_t left, int16_t top, int16_t right, int16_t bottom);

// 220 Hz for 5 ms on the speaker, then waits until no button is held.
void beep();

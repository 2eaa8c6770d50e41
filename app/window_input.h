// What a desktop window adds to the main loop: the mouse wheel over the
// canvas, files dropped on the window and the window title.
#pragma once
#include <string>

// Wheel notches scroll the canvas vertically (with Shift held,
// horizontally), each as a click on a scroll-bar arrow; a dropped file
// opens as Open does; then the title follows the picture.
void window_input_pass();

// "Kestrane 256 – NAME.EXT", or "Kestrane 256 – Untitled" (also without
// a picture), with " *" after it while the picture has unsaved changes.
std::string window_title();

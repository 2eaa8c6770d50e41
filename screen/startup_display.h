// The start-up steps of the screen layer: the resource pass with the
// installation of its driver, opening the display and closing it again.
#pragma once
#include <cstdint>

#include "platform/dos_file.h"

// Runs the start-up resource pass and installs the driver it found.
void load_startup_resources_and_driver(DosHandle resource_file);
bool startup_driver_loaded();
// Opens the display with the start-up palette (a grey ramp).
bool open_startup_display(uint16_t* processor);
// Hides the pointer and returns to text mode.
void close_display();

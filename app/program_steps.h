// The start-up and tear-down steps of the paint program that the
// subsystems above the resource layer provide (see startup_steps.h).
#pragma once
#include <cstdint>

#include "platform/dos_file.h"

void reset_brushes_step();
void load_resources_step(DosHandle resource_file);
void select_image_memory_step(uint16_t image_memory);
bool open_display_step(uint16_t* processor);
void run_startup_function_step(uint16_t function);
void release_images_step();

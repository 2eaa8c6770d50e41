// The paint program's start-up, run and tear-down.
#pragma once

#include "app/startup_steps.h"

// Brings the program up in its fixed order, runs the main loop and tears
// down again; returns the exit status.
int run_paint_program(int argument_count, const char* const* arguments, const StartupSteps& steps);
// The tear-down after the main loop: the display back to text mode, the
// images released, the exit screen (which closes the resource file);
// returns the exit status.
int tear_down_run(const StartupSteps& steps);

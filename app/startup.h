// The paint program's start-up, run and tear-down.
#pragma once

#include "app/startup_steps.h"

// Brings the program up in its fixed order, runs the main loop and tears
// down again; returns the exit status.
int run_paint_program(int argument_count, const char* const* arguments, const StartupSteps& steps);

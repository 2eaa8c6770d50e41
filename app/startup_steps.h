// The steps of start-up and tear-down that the subsystems carry out, as one
// table of entry points (the program's is startup_table.cpp), so that the
// sequence of start-up reads in one place and its tests can watch it with
// steps of their own. A null entry is skipped.
#pragma once
#include <cstdint>

#include "platform/dos_file.h"

struct StartupSteps {
    // Resets the current brush table to the built-in set.
    void (*reset_brushes)();
    // Loads the screen driver, icons, format headers, brushes, menu and
    // message texts, the font list and the About picture's presence.
    void (*load_resources)(DosHandle resource_file);
    // True when a valid screen driver was loaded.
    bool (*screen_driver_loaded)();
    // Selects the image-memory back end for the configured memory.
    void (*select_image_memory)(uint16_t image_memory);
    // Opens the display and the mouse; false when there is no mouse. On
    // success *processor receives the driver's processor number.
    bool (*open_display)(uint16_t* processor);
    // Moves the BIOS text cursor out of sight.
    void (*hide_text_cursor)();
    // Builds and draws the menu bar.
    void (*set_up_menu_bar)();
    // True when the About picture and all icons were loaded; otherwise the
    // step has shown the "Damaged resource file" box.
    bool (*check_resources)();
    // Opens the named picture, or runs the start-up function.
    void (*open_picture)(const char* path);
    void (*run_startup_function)(uint16_t function);
    void (*main_loop)();
    // Hides the pointer and returns the display to text mode.
    void (*close_display)();
    // Releases the picture, the floating selection, the background saved
    // under it and the clipboard picture.
    void (*release_images)();
    // Shows the exit screen.
    void (*show_exit_screen)();
};

extern const StartupSteps startup_steps;

// The loaded screen driver as the program calls it: the driver's table
// image (screen size, interface colours) and its bound entries.
#pragma once
#include "abi/screen_driver.h"
#include "platform/part_loader.h"

struct ScreenDriver {
    KstvScreenTable* table; // null while no driver is installed
    KstvScreenOpen open;
    KstvScreenClose close;
    KstvScreenClear clear_screen;
    KstvScreenSetColour set_white, set_black, set_grey, set_light_grey, set_dark_grey;
    KstvScreenSetColour set_extra_colour;
    KstvScreenSetPalette set_palette;
    KstvScreenSetPaletteEntry set_palette_entry;
    KstvScreenGetImage get_image;
    KstvScreenPutImage put_image;
    KstvScreenGetPixel get_pixel;
    KstvScreenPutPixel put_pixel;
    KstvScreenShape frame_rect, fill_rect;
    KstvScreenXorShape invert_rect, xor_frame;
    KstvScreenShape draw_line;
    KstvScreenXorShape xor_line;
    KstvScreenPutRow put_row;
    KstvScreenGetRow get_row;
    KstvScreenDrawText draw_text;
    KstvScreenPointerVisibility show_pointer, hide_pointer;
    KstvScreenPollMouse poll_mouse;
    KstvScreenGetPointer get_pointer;
    KstvScreenGetButtons get_buttons;
    KstvScreenSetPointer set_pointer;
    KstvScreenSetPointerShape set_pointer_shape;
    KstvScreenView store_view, show_view;
    // Appended entries: null when the driver was built before them.
    KstvScreenSetTitle set_title;
};

// The program's driver; every drawing call goes through it.
extern ScreenDriver screen_driver;

// Binds the entries of a loaded driver part to its table image; false (and
// nothing installed) when either is missing.
bool screen_driver_install(KstvScreenTable* table, const LoadedPart* part);
bool screen_driver_installed();

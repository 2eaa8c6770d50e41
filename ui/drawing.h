// Drawing shared by the controls: the interface colours the driver keeps,
// the hidden pointer around every shape, the raised face and the inset
// frame.
#pragma once
#include <cstdint>

#include "screen/screen_driver.h"

inline uint16_t ui_white() { return screen_driver.table->white; }
inline uint16_t ui_black() { return screen_driver.table->black; }
inline uint16_t ui_grey() { return screen_driver.table->grey; }
inline uint16_t ui_light_grey() { return screen_driver.table->light_grey; }
inline uint16_t ui_dark_grey() { return screen_driver.table->dark_grey; }

// Hides the mouse pointer for its lifetime.
class PointerHidden {
public:
    PointerHidden() { screen_driver.hide_pointer(); }
    ~PointerHidden() { screen_driver.show_pointer(); }
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;
};

// Raised face of buttons, corners inclusive.
void bevel(int16_t a, int16_t b, int16_t c, int16_t d);
// Inset frame, corners inclusive.
void sunken_panel(int16_t a, int16_t b, int16_t c, int16_t d);

// Waits until get_event reports no button.
void wait_for_release();

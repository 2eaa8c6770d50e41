// The "Gradient" entry of the Extra menu: the "Set Gradient" dialog. The
// caller runs it only while a picture is open.
#pragma once
#include <cstdint>

// Four radio buttons for the angle, which take effect at once, and the
// "Minimum:" and "Maximum:" fields, corrected (correct_gradient_range)
// whenever a press follows an edit and again on "Ok", which stores them.
// There is no "Cancel". A dialog that cannot be opened beeps.
void set_gradient(uint16_t index, uint16_t buttons);

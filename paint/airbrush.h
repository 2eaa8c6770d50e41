// The airbrush: dots scattered around the pointer while a button is held.
#pragma once
#include <cstdint>

#include "paint/tool_press.h"
#include "screen/events.h"

// The dot for two random numbers: distance d = first mod (100 * radius)
// hundredths of a pixel, angle (second mod 6283) / 1000 radians; offsets
// truncate toward zero. A radius of 0 puts the dot on the centre.
Point airbrush_dot(Point centre, uint16_t radius, uint32_t first, uint32_t second);

// Milliseconds to wait after each dot: on a 386 1 ms for thin lines, on a
// 486 8 ms for thin lines and 4 ms otherwise, no wait on other processors.
uint32_t airbrush_pause_ms(uint16_t processor, uint16_t line_width);

struct AirbrushSettings {
    uint16_t small_radius; // for line widths 0 and 1
    uint16_t large_radius; // for the wider ones
    uint16_t processor;
    uint16_t line_width;
};

// Sprays in the pressed colour until the buttons are released, with the
// pointer hidden; dots outside the canvas are dropped. Returns the number
// of dots sprayed.
uint32_t spray_airbrush(const ToolPress& press, const DrawingColours& colours,
                        const AirbrushSettings& settings);

// The airbrush settings of the configuration block for a line width.
AirbrushSettings configured_airbrush(uint16_t line_width);

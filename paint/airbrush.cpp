#include "paint/airbrush.h"

#include <cmath>

#include "paint/canvas_clip.h"
#include "platform/bios_time.h"
#include "platform/random_numbers.h"
#include "resources/config_block.h"

namespace {

constexpr uint32_t angle_steps = 6283; // thousandths of a radian below 2 pi

int16_t offset(double unit, uint32_t distance) {
    return static_cast<int16_t>(std::trunc(unit * static_cast<double>(distance) / 100.0));
}

} // namespace

Point airbrush_dot(Point centre, uint16_t radius, uint32_t first, uint32_t second) {
    const uint32_t span = 100u * radius;
    const uint32_t distance = span == 0 ? 0 : first % span;
    const double angle = static_cast<double>(second % angle_steps) / 1000.0;
    return {static_cast<int16_t>(centre.x + offset(std::cos(angle), distance)),
            static_cast<int16_t>(centre.y + offset(std::sin(angle), distance))};
}

uint32_t airbrush_pause_ms(uint16_t processor, uint16_t line_width) {
    const bool thin = line_width <= 1;
    if (processor == 386) return thin ? 1 : 0;
    if (processor == 486) return thin ? 8 : 4;
    return 0;
}

uint32_t spray_airbrush(const ToolPress& press, const DrawingColours& colours,
                        const AirbrushSettings& settings) {
    Random random(bios_ticks_since_midnight());
    const uint16_t radius = settings.line_width <= 1 ? settings.small_radius : settings.large_radius;
    const uint16_t colour = pressed_colour(colours, press.buttons);
    const uint32_t pause = airbrush_pause_ms(settings.processor, settings.line_width);
    // The canvas as a hit rectangle: its right and bottom edges admitted.
    const Rect spray = {press.canvas.left, press.canvas.top, static_cast<int16_t>(press.canvas.right + 1),
                        static_cast<int16_t>(press.canvas.bottom + 1)};
    HiddenPointer hidden;
    uint32_t dots = 0;
    Point at{};
    while (get_event(at) != 0) {
        clamp_into(at, press.canvas);
        const uint32_t first = random.next();
        const Point dot = airbrush_dot(at, radius, first, random.next());
        if (point_in_rect(dot, spray)) screen_driver.put_pixel(dot.x, dot.y, colour);
        ++dots;
        if (pause != 0) host_delay_ms(pause);
    }
    return dots;
}

AirbrushSettings configured_airbrush(uint16_t line_width) {
    return {config_block.small_airbrush, config_block.large_airbrush, config_block.processor, line_width};
}

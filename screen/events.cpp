#include "screen/events.h"

#include "platform/speaker.h"
#include "platform/termination_signal.h"
#include "screen/screen_driver.h"

namespace {

constexpr Point no_click = {-1, -1};
constexpr uint16_t beep_frequency = 220;
constexpr uint16_t beep_milliseconds = 5;

Point pushed_back = no_click;

} // namespace

void push_back_click(Point point) { pushed_back = point; }

uint16_t get_event(Point& point) {
    act_on_termination();
    if (pushed_back.x != -1 && pushed_back.y != -1) {
        point = pushed_back;
        pushed_back = no_click;
        return 1;
    }
    int16_t xy[2] = {0, 0};
    const uint16_t buttons = screen_driver.poll_mouse(xy);
    point = {xy[0], xy[1]};
    return buttons;
}

bool point_in_rect(Point point, Rect rect) {
    return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

void set_rect(Rect& rect, int16_t left, int16_t top, int16_t right, int16_t bottom) {
    rect = {left, top, right, bottom};
}

void beep() {
    speaker_tone(beep_frequency, beep_milliseconds);
    Point ignored{};
    while (get_event(ignored) != 0) {
    }
}

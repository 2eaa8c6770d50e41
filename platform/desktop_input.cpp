#include "platform/desktop_input.h"

namespace {

WheelNotches pending_wheel{0, 0};
std::string pending_drop;
bool drop_waiting = false;

} // namespace

void wheel_turned(int16_t across, int16_t down) {
    pending_wheel.across += across;
    pending_wheel.down += down;
}

WheelNotches take_wheel_notches() {
    const WheelNotches notches = pending_wheel;
    pending_wheel = {0, 0};
    return notches;
}

void discard_wheel_notches() { pending_wheel = {0, 0}; }

void file_dropped(const char* host_path) {
    if (host_path == nullptr) return;
    pending_drop = host_path;
    drop_waiting = true;
}

bool take_dropped_file(std::string* host_path) {
    if (!drop_waiting) return false;
    drop_waiting = false;
    *host_path = pending_drop;
    return true;
}

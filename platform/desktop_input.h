// Input of a desktop window beyond the mouse and keyboard of the machine:
// wheel notches and dropped files, which the screen driver reports and the
// program takes.
#pragma once
#include <cstdint>
#include <string>

struct WheelNotches {
    int across; // > 0: to the right
    int down;   // > 0: towards the user
};

// Driver side: adds notches to those not yet taken.
void wheel_turned(int16_t across, int16_t down);
// Program side: the notches since the last take (or discard), then none.
WheelNotches take_wheel_notches();
void discard_wheel_notches();

// Driver side: a dropped file's host path; a later drop replaces one not
// yet taken.
void file_dropped(const char* host_path);
// Program side: true with the host path of a drop not yet taken.
bool take_dropped_file(std::string* host_path);

// Host times in the packed date and time forms of DOS directory entries.
#pragma once
#include <cstdint>
#include <ctime>

// Local time of t: date = (year - 1980) << 9 | month << 5 | day,
// time = hour << 11 | minute << 5 | second / 2. Times outside 1980 to 2107
// are clamped to the first or last representable moment.
void dos_pack_time(time_t t, uint16_t* date, uint16_t* time);

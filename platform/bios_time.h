// Time of day and delays.
#pragma once
#include <cstdint>

// Ticks since midnight at the BIOS rate of about 18.2 a second.
uint32_t bios_ticks_since_midnight();
// Milliseconds of a steady host clock, for pacing and repeat timing.
uint32_t host_milliseconds();
void host_delay_ms(uint32_t milliseconds);

// The PC speaker through SDL audio; silent when there is no audio device.
#pragma once
#include <cstdint>

// false when there is no audio device (the speaker is then silent).
bool sdl_audio_open();
void sdl_audio_close();
// A square wave of the frequency; returns when it has played.
void sdl_audio_tone(uint16_t frequency, uint16_t milliseconds);

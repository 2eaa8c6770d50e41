// The PC speaker through SDL audio. The device opens at the first tone, so
// a program that never beeps never starts the audio back end; without an
// audio device every tone is silent.
#pragma once
#include <cstdint>

void sdl_audio_close();
// A square wave of the frequency; returns when it has played (at once when
// there is no audio device).
void sdl_audio_tone(uint16_t frequency, uint16_t milliseconds);

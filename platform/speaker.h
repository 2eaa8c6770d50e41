// The PC speaker. The loaded screen driver supplies the device that makes
// the sound; without one a tone is silent and takes no time.
#pragma once
#include <cstdint>

using SpeakerDevice = void (*)(uint16_t frequency, uint16_t milliseconds);

// Sounds the tone and returns when it has ended.
void speaker_tone(uint16_t frequency, uint16_t milliseconds);
// Installs the device; null removes it.
void speaker_set_device(SpeakerDevice device);

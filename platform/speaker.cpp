#include "platform/speaker.h"

namespace {

SpeakerDevice speaker_device = nullptr;

} // namespace

void speaker_tone(uint16_t frequency, uint16_t milliseconds) {
    if (speaker_device != nullptr) speaker_device(frequency, milliseconds);
}

void speaker_set_device(SpeakerDevice device) { speaker_device = device; }

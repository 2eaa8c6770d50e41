#include "drivers/screen/sdl/sdl_audio.h"

#include <SDL.h>

#include <vector>

namespace {

SDL_AudioDeviceID device = 0;
int sample_rate = 0;

} // namespace

bool sdl_audio_open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sample_rate = got.freq;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void sdl_audio_close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
}

void sdl_audio_tone(uint16_t frequency, uint16_t milliseconds) {
    if (device == 0 || frequency == 0) return;
    const size_t count = static_cast<size_t>(sample_rate) * milliseconds / 1000;
    const size_t half_period = static_cast<size_t>(sample_rate) / frequency / 2 + 1;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = (i / half_period) % 2 == 0 ? 6000 : -6000;
    SDL_QueueAudio(device, samples.data(), static_cast<uint32_t>(count * sizeof(int16_t)));
    SDL_Delay(milliseconds);
}

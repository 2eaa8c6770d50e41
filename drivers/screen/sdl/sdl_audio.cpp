#include "drivers/screen/sdl/sdl_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace {

enum class AudioState { untried, open, absent };

AudioState state = AudioState::untried;
SDL_AudioDeviceID device = 0;
int sample_rate = 0;

// Audio back ends report a missing sound card on standard error (ALSA's
// "cannot find card"); the speaker falls back to silence instead, so
// their messages go nowhere while the device opens.
class StandardErrorMuted {
public:
    StandardErrorMuted() {
        const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
        saved_ = null_fd >= 0 ? dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) dup2(null_fd, STDERR_FILENO);
        if (null_fd >= 0) close(null_fd);
    }
    ~StandardErrorMuted() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int saved_;
};

bool open_device() {
    const StandardErrorMuted muted;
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

} // namespace

void sdl_audio_close() {
    if (state == AudioState::open) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = 0;
    state = AudioState::untried;
}

void sdl_audio_tone(uint16_t frequency, uint16_t milliseconds) {
    if (state == AudioState::untried) state = open_device() ? AudioState::open : AudioState::absent;
    if (state != AudioState::open || frequency == 0) return;
    const size_t count = static_cast<size_t>(sample_rate) * milliseconds / 1000;
    const size_t half_period = static_cast<size_t>(sample_rate) / frequency / 2 + 1;
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) samples[i] = (i / half_period) % 2 == 0 ? 6000 : -6000;
    SDL_QueueAudio(device, samples.data(), static_cast<uint32_t>(count * sizeof(int16_t)));
    SDL_Delay(milliseconds);
}

// The SDL2 screen driver: the framebuffer shown in a window, the mouse and
// keyboard of that window. Frames are shown only after a change and at
// most about 120 times a second; a poll that finds nothing new sleeps a
// millisecond (longer after a while), so an idle program costs next to
// nothing.
#include <SDL.h>

#include <cstdlib>

#include "drivers/screen/common/bios_keys.h"
#include "drivers/screen/common/cp437.h"
#include "drivers/screen/common/driver_core.h"
#include "drivers/screen/sdl/sdl_audio.h"
#include "drivers/screen/sdl/sdl_keys.h"
#include "drivers/screen/sdl/sdl_window.h"

namespace {

constexpr int default_scale = 2;
constexpr int largest_scale = 8;
constexpr uint32_t frame_interval_ms = 8;
constexpr uint32_t idle_polls_before_long_wait = 200;
constexpr int long_wait_ms = 10;

struct SdlInput {
    uint16_t held = 0;     // buttons down now
    uint16_t pressed = 0;  // buttons pressed since the last poll
    uint32_t last_frame = 0;
    uint32_t idle_polls = 0; // polls in a row that found nothing new
    bool audio = false;
};

SdlInput input;

uint16_t button_bit(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return KSTV_BUTTON_LEFT;
    if (button == SDL_BUTTON_RIGHT) return KSTV_BUTTON_RIGHT;
    return 0;
}

void push_key(uint16_t code) {
    if (code != 0) driver_core().host->key_push(code);
}

void type_text(const char* text) {
    // Ctrl and Alt combinations arrive as key codes; their text is dropped.
    if ((SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0) return;
    while (*text != '\0') push_key(cp437_next_from_utf8(text));
}

void handle(const SDL_Event& event) {
    DriverCore& core = driver_core();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        pointer_move(core.pointer, event.motion.x, event.motion.y);
        core.changed = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        pointer_move(core.pointer, event.button.x, event.button.y);
        input.held = static_cast<uint16_t>(input.held | button_bit(event.button.button));
        input.pressed = static_cast<uint16_t>(input.pressed | button_bit(event.button.button));
        core.changed = true;
        break;
    case SDL_MOUSEBUTTONUP:
        input.held = static_cast<uint16_t>(input.held & ~button_bit(event.button.button));
        break;
    case SDL_KEYDOWN:
        push_key(sdl_key_code(event.key.keysym.scancode, event.key.keysym.mod));
        core.host->set_shift_flags(sdl_shift_flags(event.key.keysym.mod));
        break;
    case SDL_KEYUP:
        core.host->set_shift_flags(sdl_shift_flags(event.key.keysym.mod));
        break;
    case SDL_TEXTINPUT: type_text(event.text.text); break;
    // The close button asks the program's own Quit question. SDL_QUIT also
    // comes from SIGTERM, which the program ends on by itself: the event
    // only ends the wait for input.
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) push_key(bios_key::alt_q);
        core.changed = true;
        break;
    case SDL_QUIT: break;
    default: break;
    }
}

// Handles what has arrived, shows a frame when one is due, and sleeps a
// millisecond when there was nothing to do.
void service() {
    bool busy = false;
    SDL_Event event;
    // One pump per poll; the queue is then drained without pumping again.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handle(event);
        busy = true;
    }
    DriverCore& core = driver_core();
    const uint32_t now = SDL_GetTicks();
    if (core.changed && now - input.last_frame >= frame_interval_ms) {
        sdl_window_present(core.fb, core.pointer);
        core.changed = false;
        input.last_frame = now;
        busy = true;
    }
    if (busy) {
        input.idle_polls = 0;
        return;
    }
    // Nothing new: sleep until the next event, a millisecond at first and
    // longer once the program has been idle for a while (an event still
    // ends the wait at once).
    ++input.idle_polls;
    const int wait_ms = input.idle_polls > idle_polls_before_long_wait ? long_wait_ms : 1;
    if (SDL_WaitEventTimeout(&event, wait_ms) != 0) {
        handle(event);
        input.idle_polls = 0;
    }
}

// A press and release between two polls is reported as held once.
uint16_t poll() {
    service();
    const uint16_t buttons = static_cast<uint16_t>(input.held | input.pressed);
    input.pressed = 0;
    return buttons;
}

void tone(uint16_t frequency, uint16_t milliseconds) { sdl_audio_tone(frequency, milliseconds); }

int window_scale() {
    const char* text = driver_core().host->setting("SCREEN_SCALE");
    const int scale = text != nullptr ? std::atoi(text) : default_scale;
    return scale >= 1 && scale <= largest_scale ? scale : default_scale;
}

bool start() {
    DriverCore& core = driver_core();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    if (!sdl_window_open(core.table->name, core.fb.width, core.fb.height, window_scale())) {
        SDL_Quit();
        return false;
    }
    SDL_StartTextInput();
    input = SdlInput{};
    input.audio = sdl_audio_open();
    core.host->set_key_pump(service);
    if (input.audio && KSTV_HOST_HAS(core.host, set_speaker)) core.host->set_speaker(tone);
    return true;
}

void stop() {
    const KstvHostServices* host = driver_core().host;
    host->set_key_pump(nullptr);
    if (KSTV_HOST_HAS(host, set_speaker)) host->set_speaker(nullptr);
    sdl_audio_close();
    sdl_window_close();
    SDL_Quit();
}

} // namespace

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host,
                                                                  void* header,
                                                                  uint32_t header_size) {
    static const DriverHooks hooks = {start, stop, poll, nullptr};
    return driver_bind(host, header, header_size, hooks);
}

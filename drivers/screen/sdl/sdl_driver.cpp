// The SDL2 screen driver: the framebuffer shown in a window, the mouse,
// keyboard, wheel and dropped files of that window. Frames are shown only
// after a change and at most about 120 times a second. While the program
// waits for input and nothing is left to show, a poll sleeps in SDL until
// the next event, so an idle program never wakes.
#include <SDL.h>

#include <cstdlib>

#include "drivers/screen/common/bios_keys.h"
#include "drivers/screen/common/cp437.h"
#include "drivers/screen/common/driver_core.h"
#include "drivers/screen/sdl/sdl_audio.h"
#include "drivers/screen/sdl/sdl_display.h"
#include "drivers/screen/sdl/sdl_keys.h"
#include "drivers/screen/sdl/sdl_window.h"

namespace {

constexpr int default_scale = 2;
constexpr int largest_scale = 8;
constexpr uint32_t frame_interval_ms = 8;
// A key left in the buffer by a loop that does not read keys must not make
// the driver spin: after this many polls it sleeps between events again.
constexpr uint32_t polls_before_key_wait = 200;
constexpr int key_wait_ms = 10;
// While a button is held the program follows the mouse in a tight loop.
constexpr int held_wait_ms = 1;

struct SdlInput {
    uint16_t held = 0;    // buttons down now
    uint16_t pressed = 0; // buttons pressed since the last poll
    uint32_t last_frame = 0;
    uint32_t idle_polls = 0; // polls in a row that found nothing new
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

void turn_wheel(const SDL_MouseWheelEvent& wheel) {
    const KstvHostServices* host = driver_core().host;
    if (!KSTV_HOST_HAS(host, wheel_turned)) return;
    const int sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    // SDL counts a turn away from the user as up.
    host->wheel_turned(static_cast<int16_t>(sign * wheel.x), static_cast<int16_t>(-sign * wheel.y));
}

void drop_file(char* file) {
    const KstvHostServices* host = driver_core().host;
    if (KSTV_HOST_HAS(host, file_dropped)) host->file_dropped(file);
    SDL_free(file);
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
    case SDL_MOUSEWHEEL:
        turn_wheel(event.wheel);
        break;
    case SDL_DROPFILE:
        drop_file(event.drop.file);
        break;
    case SDL_KEYDOWN:
        push_key(sdl_key_code(event.key.keysym.scancode, event.key.keysym.mod));
        core.host->set_shift_flags(sdl_shift_flags(event.key.keysym.mod));
        break;
    case SDL_KEYUP:
        core.host->set_shift_flags(sdl_shift_flags(event.key.keysym.mod));
        break;
    case SDL_TEXTINPUT:
        type_text(event.text.text);
        break;
    // The close button asks the program's own Quit question. SDL_QUIT also
    // comes from SIGTERM, which the program ends on by itself: the event
    // only ends the wait for input.
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) push_key(bios_key::alt_q);
        core.changed = true;
        break;
    case SDL_QUIT:
        break;
    default:
        break;
    }
}

bool keys_waiting() {
    const KstvHostServices* host = driver_core().host;
    return KSTV_HOST_HAS(host, key_waiting) && host->key_waiting() != 0;
}

// How long a poll that found nothing new may sleep until the next event:
// -1 for as long as it takes, 0 not at all.
int wait_ms(bool may_wait) {
    const DriverCore& core = driver_core();
    if (!may_wait) return 0;
    if (core.changed) {
        // A frame is due soon: sleep until then.
        const uint32_t since = SDL_GetTicks() - input.last_frame;
        return since < frame_interval_ms ? static_cast<int>(frame_interval_ms - since) : 0;
    }
    if (input.held != 0) return held_wait_ms;
    if (keys_waiting()) return input.idle_polls > polls_before_key_wait ? key_wait_ms : 0;
    return -1;
}

// Handles what has arrived and shows a frame when one is due; with nothing
// to do, sleeps as wait_ms says.
void service(bool may_wait) {
    bool busy = false;
    SDL_Event event;
    // One pump per poll; the queue is then drained without pumping again.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handle(event);
        busy = true;
    }
    DriverCore& core = driver_core();
    if (core.changed && SDL_GetTicks() - input.last_frame >= frame_interval_ms) {
        sdl_window_present(core.fb, core.pointer);
        core.changed = false;
        input.last_frame = SDL_GetTicks();
        busy = true;
    }
    if (busy) {
        input.idle_polls = 0;
        return;
    }
    ++input.idle_polls;
    const int wait = wait_ms(may_wait);
    const int got = wait < 0 ? SDL_WaitEvent(&event) : wait > 0 ? SDL_WaitEventTimeout(&event, wait) : 0;
    if (got != 0) {
        handle(event);
        input.idle_polls = 0;
    }
}

// A press and release between two polls is reported as held once.
uint16_t poll(bool may_wait) {
    service(may_wait);
    const uint16_t buttons = static_cast<uint16_t>(input.held | input.pressed);
    input.pressed = 0;
    return buttons;
}

// While the program waits for a key, the driver collects input.
void key_pump() { service(true); }

void set_title(const char* title) { sdl_window_set_title(title); }

int window_scale() {
    const char* text = driver_core().host->setting("SCREEN_SCALE");
    const int scale = text != nullptr ? std::atoi(text) : default_scale;
    return scale >= 1 && scale <= largest_scale ? scale : default_scale;
}

void install_host_hooks(bool on) {
    const KstvHostServices* host = driver_core().host;
    host->set_key_pump(on ? key_pump : nullptr);
    if (KSTV_HOST_HAS(host, set_speaker)) host->set_speaker(on ? sdl_audio_tone : nullptr);
}

bool start() {
    DriverCore& core = driver_core();
    if (!sdl_display_open()) return false;
    if (!sdl_window_open(core.table->name, core.fb.width, core.fb.height, window_scale())) {
        sdl_display_close();
        return false;
    }
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_StartTextInput();
    input = SdlInput{};
    install_host_hooks(true);
    return true;
}

void stop() {
    install_host_hooks(false);
    sdl_audio_close();
    sdl_window_close();
    sdl_display_close();
}

} // namespace

extern "C" KSTV_PART_EXPORT const KstvPartExports* kstv_part_bind(const KstvHostServices* host, void* header,
                                                                  uint32_t header_size) {
    static const DriverHooks hooks = {start, stop, poll, nullptr, set_title};
    if (header != nullptr && header_size >= sizeof(KstvScreenTable))
        sdl_display_size_screen(static_cast<KstvScreenTable*>(header));
    return driver_bind(host, header, header_size, hooks);
}

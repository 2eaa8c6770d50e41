#include "drivers/screen/sdl/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint16_t fallback_width = 640;
constexpr uint16_t fallback_height = 480;
constexpr int largest_side = 4096;

// SDL video as the desktop's size was read, held for the window: starting
// X11 video again right after it stopped failed now and then.
bool video_held = false;

bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Video drivers of SDL that draw into memory only.
bool shows_nothing(const char* video_driver) {
    return video_driver == nullptr || std::strcmp(video_driver, "offscreen") == 0 ||
           std::strcmp(video_driver, "dummy") == 0;
}

void refuse(const char* reason) {
    std::fprintf(stderr,
                 "The SDL screen driver needs a display: %s.\n"
                 "Start the program on a desktop, or run ./installer and choose the headless "
                 "screen driver (\"Headless 640 x 480\", F2) to drive it by script.\n",
                 reason);
}

} // namespace

bool sdl_display_open() {
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        refuse("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    // SDL's own SIGTERM handler stays: the program's handler, installed
    // after the display opens, passes the signal on to it, and the SDL_QUIT
    // it posts is what ends a wait blocked in SDL_WaitEvent. SIGINT is the
    // program's already, so SDL leaves it alone.
    const int started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (video_held) SDL_QuitSubSystem(SDL_INIT_VIDEO); // the window's start holds it now
    video_held = false;
    if (started != 0) {
        refuse(SDL_GetError());
        return false;
    }
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        refuse("SDL found only a video driver that shows nothing");
        SDL_Quit();
        return false;
    }
    return true;
}

void sdl_display_close() { SDL_Quit(); }

void sdl_display_size_screen(KstvScreenTable* table) {
    if (table->screen_width != 0 || table->screen_height != 0) return;
    table->screen_width = fallback_width;
    table->screen_height = fallback_height;
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_Rect usable{};
    if (!shows_nothing(SDL_GetCurrentVideoDriver()) && SDL_GetDisplayUsableBounds(0, &usable) == 0 &&
        usable.w >= fallback_width && usable.h >= fallback_height) {
        table->screen_width = static_cast<uint16_t>(std::min(usable.w, largest_side));
        table->screen_height = static_cast<uint16_t>(std::min(usable.h, largest_side));
        video_held = true;
        return;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

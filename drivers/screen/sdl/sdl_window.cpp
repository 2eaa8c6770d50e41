#include "drivers/screen/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <clocale>
#include <string>

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;

uint32_t argb(const uint8_t* palette, uint8_t index) {
    const uint8_t* rgb = palette + index * 3;
    return 0xFF000000u | uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
}

struct WindowSize {
    int width;
    int height;
    bool whole_scale; // each pixel shown as a square of whole pixels
};

// The framebuffer at the largest scale up to the one asked for at which the
// window fits the desktop; when even one window pixel for each pixel does
// not fit, the largest size of the same shape that does, which the renderer
// scales down to.
WindowSize fitting_size(int width, int height, int scale) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {width * scale, height * scale, true};
    while (scale > 1 && (width * scale > usable.w || height * scale > usable.h)) --scale;
    if (width * scale <= usable.w && height * scale <= usable.h) return {width * scale, height * scale, true};
    const double shrink =
        std::min(static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height);
    return {std::max(1, static_cast<int>(width * shrink)), std::max(1, static_cast<int>(height * shrink)),
            false};
}

} // namespace

bool sdl_window_open(const char* title, int width, int height, int scale) {
    const WindowSize size = fitting_size(width, height, scale);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Scaling an 8-bit picture needs no GPU; the software renderer starts
    // no threads and costs nothing while the program is idle. Its window
    // surface is kept out of OpenGL too, which would load the GL driver
    // (Mesa with LLVM: some 80 MiB resident) only to show a bitmap.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_RESIZABLE);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer != nullptr)
        texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture == nullptr) {
        sdl_window_close();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
    SDL_RenderSetIntegerScale(renderer, size.whole_scale ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(SDL_DISABLE);
    return true;
}

// SDL's X11 back end converts the title through the C library's character
// type: in the "C" locale, which the program keeps, every title with a
// character beyond ASCII (the en dash) fails to reach the window's UTF-8
// name, and window managers go on showing the first title. The conversion
// runs in a UTF-8 locale, and the program's locale is put back after it.
void sdl_window_set_title(const char* title) {
    if (window == nullptr) return;
    const std::string kept = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C.UTF-8");
    SDL_SetWindowTitle(window, title);
    std::setlocale(LC_CTYPE, kept.c_str());
}

void sdl_window_close() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
}

void sdl_window_present(const Framebuffer& fb, const Pointer& pointer) {
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = argb(fb.palette, static_cast<uint8_t>(i));
    auto row_of = [&](int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
    };
    for (int y = 0; y < fb.height; ++y) {
        const uint8_t* in = fb.pixels + static_cast<size_t>(y) * static_cast<size_t>(fb.width);
        uint32_t* out = row_of(y);
        for (int x = 0; x < fb.width; ++x) out[x] = colours[in[x]];
    }
    pointer_compose(pointer, fb, [&](int x, int y, uint8_t index) { row_of(y)[x] = colours[index]; });
    SDL_UnlockTexture(texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

// An outside reader for the interoperability tests: opens a picture with
// SDL_image, as programs built on SDL open it, and writes its colours as a
// binary PPM.   sdl_image_ppm IN OUT.PPM
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sdl_image_ppm IN OUT.PPM\n");
        return 2;
    }
    SDL_Surface* picture = IMG_Load(argv[1]);
    if (picture == nullptr) {
        std::fprintf(stderr, "sdl_image_ppm: %s\n", IMG_GetError());
        return 1;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(picture);
    FILE* out = rgb == nullptr ? nullptr : std::fopen(argv[2], "wb");
    bool written = out != nullptr && std::fprintf(out, "P6\n%d %d\n255\n", rgb->w, rgb->h) > 0;
    for (int y = 0; written && y < rgb->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
        written = std::fwrite(row, 3, static_cast<size_t>(rgb->w), out) == static_cast<size_t>(rgb->w);
    }
    if (out != nullptr && std::fclose(out) != 0) written = false;
    SDL_FreeSurface(rgb);
    return written ? 0 : 1;
}

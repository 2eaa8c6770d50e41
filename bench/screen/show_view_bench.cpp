// show_view of a 640 x 480 canvas from a larger picture in DOS memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "drivers/screen/common/view.h"

namespace {

// Stands in for the DOS memory: one byte a pixel, row after row, shared by the two callbacks and
// the benchmark.
std::vector<uint8_t> rows;

uint8_t* read_row(int32_t y, Bitmap* b) {
    return y >= 0 && y < b->height ? rows.data() + static_cast<size_t>(y) * b->width : nullptr;
}

void write_row(const uint8_t* source, int32_t y, Bitmap* b) {
    if (y >= 0 && y < b->height)
        std::copy(source, source + b->width, rows.data() + static_cast<size_t>(y) * b->width);
}

void ShowView640x480(benchmark::State& state) {
    Framebuffer fb{};
    framebuffer_create(fb, 640, 480);
    // The size must equal the picture's width times its height, because read_row finds row y at y
    // * 1024, row 200 for instance at byte 204800.
    rows.assign(size_t{1024} * 768, 7);
    Bitmap picture{};
    picture.width = 1024;
    picture.height = 768;
    MemoryBackEnd back_end{};
    back_end.read_row = read_row;
    back_end.write_row = write_row;
    for (auto _ : state) {
        // From 100 and 200 a 640 x 480 view ends at 739 and 679, inside the 1024 x 768 picture.
        fb_show_view(fb, {0, 0, 639, 479}, &picture, 100, 200, &back_end);
        benchmark::DoNotOptimize(fb.pixels[0]);
    }
    framebuffer_destroy(fb);
}
BENCHMARK(ShowView640x480)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

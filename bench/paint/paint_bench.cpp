// Flood fill over the whole 537 x 449 canvas of a 640 x 480 screen, open
// and drawn as a maze, and the airbrush's dots per second for each
// processor setting and line width.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "paint/airbrush.h"
#include "paint/flood_fill.h"
#include "tests/paint/headless_screen.h"

namespace {

constexpr Rect canvas = {88, 16, 624, 464};
constexpr uint8_t wall = 1, path = 0;

void put(int x, int y, uint8_t colour) { fb_put_pixel(headless_framebuffer(), x, y, colour); }

// A perfect maze of one-pixel corridors: cells at odd canvas offsets,
// carved by a depth-first walk with a fixed seed.
void draw_maze() {
    Framebuffer& fb = headless_framebuffer();
    fb_fill_rect(fb, canvas.left, canvas.top, canvas.right, canvas.bottom, wall);
    const int columns = (canvas.right - canvas.left) / 2, rows = (canvas.bottom - canvas.top) / 2;
    std::vector<bool> seen(static_cast<size_t>(columns) * rows, false);
    std::mt19937 random(42);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = true;
    auto at = [&](int c, int r) { return std::pair{canvas.left + 2 * c + 1, canvas.top + 2 * r + 1}; };
    put(at(0, 0).first, at(0, 0).second, path);
    while (!stack.empty()) {
        const auto [c, r] = stack.back();
        std::vector<std::pair<int, int>> next;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int nc = c + s[0], nr = r + s[1];
            if (nc >= 0 && nr >= 0 && nc < columns && nr < rows && !seen[nr * columns + nc])
                next.push_back({nc, nr});
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nc, nr] = next[random() % next.size()];
        seen[nr * columns + nc] = true;
        const auto [x1, y1] = at(c, r);
        const auto [x2, y2] = at(nc, nr);
        put((x1 + x2) / 2, (y1 + y2) / 2, path);
        put(x2, y2, path);
        stack.push_back({nc, nr});
    }
}

int count_colour(uint8_t colour) {
    int n = 0;
    for (int y = canvas.top; y <= canvas.bottom; ++y)
        for (int x = canvas.left; x <= canvas.right; ++x)
            n += fb_get_pixel(headless_framebuffer(), x, y) == colour;
    return n;
}

// Fills alternately with two colours, so that every fill covers the same
// region without redrawing it.
void fill_benchmark(benchmark::State& state, bool maze) {
    if (!headless_screen_open()) {
        state.SkipWithError("no screen");
        return;
    }
    if (maze) draw_maze();
    const Point seed = {static_cast<int16_t>(canvas.left + 1), static_cast<int16_t>(canvas.top + 1)};
    const int region = count_colour(path);
    uint8_t colour = 7;
    for (auto _ : state) {
        flood_fill(seed, canvas, colour);
        colour = colour == 7 ? 8 : 7;
    }
    const int filled = count_colour(colour == 7 ? 8 : 7);
    state.counters["pixels/s"] =
        benchmark::Counter(static_cast<double>(filled), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["region"] = region;
    state.counters["filled"] = filled;
    headless_screen_close();
}

void BM_FloodFillOpenCanvas(benchmark::State& state) { fill_benchmark(state, false); }
void BM_FloodFillMaze(benchmark::State& state) { fill_benchmark(state, true); }

// One spray of `dots` polls with the button held, for processor
// state.range(0) and line width state.range(1).
void BM_Airbrush(benchmark::State& state) {
    if (!headless_screen_open()) {
        state.SkipWithError("no screen");
        return;
    }
    const auto processor = static_cast<uint16_t>(state.range(0));
    const auto width = static_cast<uint16_t>(state.range(1));
    constexpr int dots = 50;
    uint64_t sprayed = 0;
    for (auto _ : state) {
        script_mouse(std::vector<MouseFrame>(dots, MouseFrame{300, 200, 1}));
        sprayed += spray_airbrush({{300, 200}, 1, canvas, nullptr}, {9, 0}, {5, 20, processor, width});
    }
    state.counters["dots/s"] = benchmark::Counter(static_cast<double>(sprayed), benchmark::Counter::kIsRate);
    headless_screen_close();
}

} // namespace

BENCHMARK(BM_FloodFillOpenCanvas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillMaze)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Airbrush)
    ->ArgNames({"processor", "width"})
    ->Args({0, 1})
    ->Args({386, 1})
    ->Args({386, 3})
    ->Args({486, 1})
    ->Args({486, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();

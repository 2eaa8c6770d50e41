// Row throughput of each image-memory back end for a 4,000 x 4,000 and a
// 32,760 x 32,760 picture, next to memcpy of the same rows. Every pass
// over the picture runs after a first one, so host caches are warm.
// Reading a row counts fetching it and copying it out, as a caller that
// keeps it or draws it does.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "imagemem/bitmap.h"
#include "resources/config_block.h"

namespace {

struct Picture {
    uint16_t width;
    uint16_t height;
};

Picture picture_of(const benchmark::State& state) {
    return {static_cast<uint16_t>(state.range(0)), static_cast<uint16_t>(state.range(1))};
}

void count_bytes(benchmark::State& state, Picture picture) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * picture.width * picture.height);
}

// The memcpy reference: the same rows copied between two host buffers.
void memcpy_rows(benchmark::State& state) {
    const Picture picture = picture_of(state);
    const size_t bytes = size_t{picture.width} * picture.height;
    std::vector<uint8_t> source(bytes, 1);
    std::vector<uint8_t> destination(bytes, 2);
    for (auto _ : state) {
        for (size_t offset = 0; offset < bytes; offset += picture.width)
            std::memcpy(destination.data() + offset, source.data() + offset, picture.width);
        benchmark::ClobberMemory();
    }
    count_bytes(state, picture);
}

Bitmap* warm_picture(benchmark::State& state, uint16_t memory, const std::vector<uint8_t>& row) {
    config_block.image_memory = memory;
    const Picture picture = picture_of(state);
    Bitmap* bitmap = bitmap_create(picture.width, picture.height, 8, 0);
    if (bitmap == nullptr) {
        state.SkipWithError("the picture cannot be created");
        return nullptr;
    }
    for (int32_t y = 0; y < picture.height; ++y) bitmap_put_row(row.data(), y, bitmap);
    return bitmap;
}

void write_rows(benchmark::State& state, uint16_t memory) {
    const Picture picture = picture_of(state);
    const std::vector<uint8_t> row(picture.width, 7);
    Bitmap* bitmap = warm_picture(state, memory, row);
    if (bitmap == nullptr) return;
    for (auto _ : state) {
        for (int32_t y = 0; y < picture.height; ++y) bitmap_put_row(row.data(), y, bitmap);
        benchmark::ClobberMemory();
    }
    count_bytes(state, picture);
    bitmap_release(bitmap);
}

void read_rows(benchmark::State& state, uint16_t memory) {
    const Picture picture = picture_of(state);
    std::vector<uint8_t> row(picture.width, 7);
    Bitmap* bitmap = warm_picture(state, memory, row);
    if (bitmap == nullptr) return;
    for (auto _ : state) {
        for (int32_t y = 0; y < picture.height; ++y) {
            const uint8_t* stored = bitmap_get_row(y, bitmap);
            if (stored != nullptr) std::memcpy(row.data(), stored, picture.width);
        }
        benchmark::DoNotOptimize(row.data());
        benchmark::ClobberMemory();
    }
    count_bytes(state, picture);
    bitmap_release(bitmap);
}

void picture_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({4000, 4000})->Args({32760, 32760})->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(memcpy_rows)->Apply(picture_sizes);
BENCHMARK_CAPTURE(write_rows, dos, image_memory_dos)->Apply(picture_sizes);
BENCHMARK_CAPTURE(read_rows, dos, image_memory_dos)->Apply(picture_sizes);
BENCHMARK_CAPTURE(write_rows, xms, image_memory_xms)->Apply(picture_sizes);
BENCHMARK_CAPTURE(read_rows, xms, image_memory_xms)->Apply(picture_sizes);
BENCHMARK_CAPTURE(write_rows, ems, image_memory_ems)->Apply(picture_sizes);
BENCHMARK_CAPTURE(read_rows, ems, image_memory_ems)->Apply(picture_sizes);

} // namespace

BENCHMARK_MAIN();

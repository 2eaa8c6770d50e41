#include "imageops/gradient_dither.h"

#include <array>

namespace {

constexpr int order = 8;
using Matrix = std::array<std::array<uint8_t, order>, order>;

// B(2n) = [[4 B(n), 4 B(n) + 2], [4 B(n) + 3, 4 B(n) + 1]] from B(1) = [0].
constexpr Matrix make_matrix() {
    Matrix b{};
    for (int size = 1; size < order; size *= 2) {
        Matrix next{};
        constexpr int add[2][2] = {{0, 2}, {3, 1}};
        for (int i = 0; i < 2 * size; ++i)
            for (int j = 0; j < 2 * size; ++j)
                next[i][j] = static_cast<uint8_t>(4 * b[i % size][j % size] + add[i / size][j / size]);
        b = next;
    }
    return b;
}

constexpr Matrix bayer = make_matrix();

} // namespace

uint8_t dither_threshold(int x, int y) {
    return bayer[static_cast<unsigned>(x) % order][static_cast<unsigned>(y) % order];
}

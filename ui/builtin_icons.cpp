// The check marks of check boxes and the four scroll arrows. Rows are
// 16-bit words with the leftmost pixel in the top bit; the arrows other
// than the up arrow are its rotations.
#include <array>
#include <cstdint>

#include "ui/icons.h"

namespace {

constexpr int arrow_size = 16;
constexpr int check_size = 10;

using Rows = std::array<uint16_t, arrow_size>;

// An icon of `size` pixels whose rows (at most 16 pixels) are words.
template <int Size>
constexpr auto make_icon(const std::array<uint16_t, Size>& rows) {
    std::array<uint8_t, 4 + Size * 2> icon{};
    icon[0] = icon[2] = static_cast<uint8_t>(Size - 1);
    for (int r = 0; r < Size; ++r) {
        icon[4 + 2 * r] = static_cast<uint8_t>(rows[r] >> 8);
        icon[5 + 2 * r] = static_cast<uint8_t>(rows[r]);
    }
    return icon;
}

constexpr bool pixel(const Rows& rows, int row, int column) { return (rows[row] & (0x8000 >> column)) != 0; }

// Builds rows whose pixel (r, c) is the up arrow's pixel at source(r, c).
template <typename Source>
constexpr Rows transform(const Rows& up, Source source) {
    Rows out{};
    for (int r = 0; r < arrow_size; ++r)
        for (int c = 0; c < arrow_size; ++c) {
            const auto [sr, sc] = source(r, c);
            if (pixel(up, sr, sc)) out[r] = static_cast<uint16_t>(out[r] | (0x8000 >> c));
        }
    return out;
}

struct Cell {
    int row, column;
};

constexpr Rows up_rows = {0xFFFF, 0x8001, 0x8001, 0x8001, 0x8181, 0x8181, 0x83C1, 0x83C1,
                          0x87E1, 0x87E1, 0x8FF1, 0x8FF1, 0x8001, 0x8001, 0x8001, 0xFFFF};
constexpr Rows down_rows = transform(up_rows, [](int r, int c) { return Cell{arrow_size - 1 - r, c}; });
constexpr Rows left_rows = transform(up_rows, [](int r, int c) { return Cell{c, r}; });
constexpr Rows right_rows = transform(up_rows, [](int r, int c) { return Cell{arrow_size - 1 - c, r}; });

constexpr auto up_icon = make_icon<arrow_size>(up_rows);
constexpr auto down_icon = make_icon<arrow_size>(down_rows);
constexpr auto left_icon = make_icon<arrow_size>(left_rows);
constexpr auto right_icon = make_icon<arrow_size>(right_rows);

constexpr auto check_icon =
    make_icon<check_size>({0x0000, 0x0000, 0x00C0, 0x0180, 0x2300, 0x6600, 0x6C00, 0x7800, 0x7000, 0x6000});
constexpr auto pressed_check_icon =
    make_icon<check_size>({0xFFC0, 0xFFC0, 0xFF00, 0xFE40, 0xDCC0, 0x99C0, 0x93C0, 0x87C0, 0x8FC0, 0x9FC0});

} // namespace

const uint8_t* const check_mark_icon = check_icon.data();
const uint8_t* const pressed_check_mark_icon = pressed_check_icon.data();
const uint8_t* const arrow_up_icon = up_icon.data();
const uint8_t* const arrow_down_icon = down_icon.data();
const uint8_t* const arrow_left_icon = left_icon.data();
const uint8_t* const arrow_right_icon = right_icon.data();

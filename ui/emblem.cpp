#include "ui/emblem.h"

#include <array>

namespace {

constexpr int emblem_size = 32;
constexpr int row_bytes = emblem_size / 8;

constexpr const char* emblem_rows[emblem_size] = {
#include "data/message_emblem.inc"
};

constexpr bool rows_well_formed() {
    for (const char* row : emblem_rows) {
        int length = 0;
        while (row[length] == '#' || row[length] == '.') ++length;
        if (length != emblem_size || row[length] != '\0') return false;
    }
    return true;
}
static_assert(rows_well_formed(), "every emblem row is 32 pixels of '#' and '.'");

constexpr auto make_emblem() {
    std::array<uint8_t, 4 + emblem_size * row_bytes> icon{};
    icon[0] = icon[2] = emblem_size - 1;
    for (int r = 0; r < emblem_size; ++r)
        for (int c = 0; c < emblem_size; ++c)
            if (emblem_rows[r][c] == '#')
                icon[4 + r * row_bytes + c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
    return icon;
}

constexpr auto emblem = make_emblem();

} // namespace

const uint8_t* const message_emblem = emblem.data();

#include <cstring>

#include "modules/bmp/bmp_rows.h"

namespace {

constexpr int escape = 0;
constexpr int end_of_line = 0;
constexpr int end_of_bitmap = 1;
constexpr int delta = 2;

class RunPainter {
public:
    RunPainter(BmpRowTarget& target, bool four_bits) : target_(target), four_bits_(four_bits) { clear(); }
    void clear() { std::memset(target_.pixels, 0, target_.layout.width); }
    // Pixels past the right edge are dropped.
    void paint(unsigned count, uint8_t byte, unsigned* nibble) {
        for (unsigned i = 0; i < count; ++i) {
            uint8_t value = byte;
            if (four_bits_) value = static_cast<uint8_t>((*nibble)++ % 2 == 0 ? byte >> 4 : byte & 0x0F);
            if (x_ < target_.layout.width) target_.pixels[x_] = value;
            ++x_;
        }
    }
    // Ends the current row; false when the sink stops.
    bool next_row() {
        x_ = 0;
        if (target_.complete()) return true;
        const bool go_on = target_.deliver();
        clear();
        return go_on;
    }
    // A delta: dy rows up (in file order) and dx pixels right of the
    // current position; the rows passed over stay 0.
    bool move(unsigned dx, unsigned dy) {
        const uint32_t x = x_ + dx;
        bool go_on = true;
        for (unsigned row = 0; row < dy && go_on; ++row) go_on = next_row();
        x_ = x;
        return go_on;
    }
    bool done() const { return target_.complete(); }

private:
    BmpRowTarget& target_;
    bool four_bits_;
    uint32_t x_ = 0;
};

} // namespace

uint16_t bmp_decode_runs(InputFile& file, BmpRowTarget& target) {
    if (!file.seek(target.layout.data_offset)) return PICTURE_ERROR_READ;
    const bool four_bits = target.layout.compression == bmp_compression_rle4;
    RunPainter painter(target, four_bits);
    while (!painter.done()) {
        const int count = file.get(), code = file.get();
        if (code < 0) return file.short_read_error();
        unsigned nibble = 0;
        bool go_on = true;
        if (count != escape) {
            painter.paint(static_cast<unsigned>(count), static_cast<uint8_t>(code), &nibble);
        } else if (code == end_of_line) {
            go_on = painter.next_row();
        } else if (code == end_of_bitmap) {
            while (go_on && !painter.done()) go_on = painter.next_row();
        } else if (code == delta) {
            const int dx = file.get(), dy = file.get();
            if (dy < 0) return file.short_read_error();
            go_on = painter.move(static_cast<unsigned>(dx), static_cast<unsigned>(dy));
        } else {
            // Absolute: code pixels stored as they are, padded to a 16-bit word.
            const unsigned bytes =
                four_bits ? (static_cast<unsigned>(code) + 1) / 2 : static_cast<unsigned>(code);
            for (unsigned i = 0; i < bytes; ++i) {
                const int byte = file.get();
                if (byte < 0) return file.short_read_error();
                const unsigned pixels = four_bits ? (i * 2 + 1 < static_cast<unsigned>(code) ? 2 : 1) : 1;
                painter.paint(pixels, static_cast<uint8_t>(byte), &nibble);
            }
            if (bytes % 2 == 1 && file.get() < 0) return file.short_read_error();
        }
        if (!go_on) return PICTURE_ERROR_CANCELLED;
    }
    return PICTURE_OK;
}

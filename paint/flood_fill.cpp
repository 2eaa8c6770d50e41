#include "paint/flood_fill.h"

#include "paint/canvas_clip.h"
#include "platform/dos_memory.h"

namespace {

// A run of pixels from left to right on a row, and the direction of the
// row to look at next; the stack holds four 16-bit words per entry.
struct Segment {
    int16_t y, left, right, direction;
};
static_assert(sizeof(Segment) == 8);

class SegmentStack {
public:
    SegmentStack(Segment* entries, const Rect& bounds) : entries_(entries), bounds_(bounds) {}

    // Skipped when full, or when the row it leads to is outside the bounds.
    void push(int y, int left, int right, int direction) {
        if (count_ >= flood_fill_stack_entries) return;
        const int next = y + direction;
        if (next < bounds_.top || next > bounds_.bottom) return;
        entries_[count_++] = {static_cast<int16_t>(y), static_cast<int16_t>(left),
                              static_cast<int16_t>(right), static_cast<int16_t>(direction)};
    }
    bool empty() const { return count_ == 0; }
    // The segment's row is the pushed row moved by its direction.
    Segment pop() {
        Segment s = entries_[--count_];
        s.y = static_cast<int16_t>(s.y + s.direction);
        return s;
    }

private:
    Segment* entries_;
    Rect bounds_;
    uint16_t count_ = 0;
};

uint16_t pixel(int x, int y) {
    return screen_driver.get_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
}
void set_pixel(int x, int y, uint16_t colour) {
    screen_driver.put_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}

// Whether the colour, as the driver stores it, differs from the old one:
// a colour beyond the screen's pixel bits that reads back as the old colour
// would otherwise fill the same runs forever.
bool changes_pixel(Point seed, uint16_t old_colour, uint16_t colour) {
    set_pixel(seed.x, seed.y, colour);
    const bool changes = pixel(seed.x, seed.y) != old_colour;
    set_pixel(seed.x, seed.y, old_colour);
    return changes;
}

void fill_from(Point seed, const Rect& bounds, uint16_t colour, SegmentStack& stack) {
    if (!inside_canvas(bounds, seed.x, seed.y)) return;
    const uint16_t old_colour = pixel(seed.x, seed.y);
    if (old_colour == colour || !changes_pixel(seed, old_colour, colour)) return;
    stack.push(seed.y, seed.x, seed.x, 1);
    stack.push(seed.y + 1, seed.x, seed.x, -1);
    while (!stack.empty()) {
        const Segment s = stack.pop();
        const int y = s.y, x1 = s.left, x2 = s.right, dy = s.direction;
        int x = x1;
        // The run through x1 and to its left.
        for (; x >= bounds.left && pixel(x, y) == old_colour; --x) set_pixel(x, y, colour);
        int left = x + 1;
        bool skip = x >= x1;
        if (!skip && left < x1) stack.push(y, left, x1 - 1, -dy); // leak on the left
        if (!skip) x = x1 + 1;
        do {
            if (!skip) {
                for (; x <= bounds.right && pixel(x, y) == old_colour; ++x) set_pixel(x, y, colour);
                stack.push(y, left, x - 1, dy);
                if (x > x2 + 1) stack.push(y, x2 + 1, x - 1, -dy); // leak on the right
            }
            skip = false;
            for (++x; x <= x2 && pixel(x, y) != old_colour; ++x) {
            }
            left = x;
        } while (x <= x2);
    }
}

} // namespace

uint16_t flood_fill(Point seed, const Rect& bounds, uint16_t colour) {
    auto* entries = static_cast<Segment*>(dos_alloc(sizeof(Segment) * flood_fill_stack_entries));
    if (entries == nullptr) return error_no_memory;
    {
        HiddenPointer hidden;
        SegmentStack stack(entries, bounds);
        fill_from(seed, bounds, colour, stack);
    }
    dos_free(entries);
    return 0;
}

uint16_t fill_tool(const ToolPress& press, const DrawingColours& colours) {
    if (!point_in_rect(press.start, press.canvas)) {
        beep();
        return 0;
    }
    return flood_fill(press.start, press.canvas, pressed_colour(colours, press.buttons));
}

// The arithmetic between a scroll bar's value and its thumb's place. The
// thumb travels length - 48 pixels; a value strictly inside the range
// sits at its proportional offset, the ends at the ends of the track.
#include "ui/scroll_bar.h"

namespace {

constexpr int travel_margin = 48;
constexpr int thumb_size = 16;

int travel(const ScrollBar& record) { return record.length - travel_margin; }

int16_t limited(int value, int low, int high) {
    if (value > high) value = high;
    if (value < low) value = low;
    return static_cast<int16_t>(value);
}

} // namespace

void set_scroll_value(ScrollBar& record, int delta) {
    const int minimum = record.minimum, maximum = record.maximum;
    record.value = limited(record.value + delta, minimum, maximum - 1);
    const int value = record.value, thumb_travel = travel(record);
    int offset = 0;
    if (value == minimum)
        offset = 0;
    else if (value + 1 == maximum)
        offset = thumb_travel;
    else
        offset = static_cast<int>(int64_t{thumb_travel} * value / (maximum - minimum));
    const int first_end = trailing_edge(record, record.first_arrow);
    const int second_start = leading_edge(record, record.second_arrow);
    const int leading = offset == thumb_travel ? second_start - thumb_size : first_end + 1 + offset;
    place_thumb(record, static_cast<int16_t>(leading));
}

void value_from_thumb(ScrollBar& record, bool after_drag) {
    const int thumb_start = leading_edge(record, record.thumb);
    const int track_start = leading_edge(record, record.track);
    const int track_end = trailing_edge(record, record.track);
    const int minimum = record.minimum, maximum = record.maximum, thumb_travel = travel(record);
    const bool at_start = after_drag ? thumb_start <= track_start + 1 : thumb_start == track_start;
    int value = 0;
    if (at_start || thumb_travel <= 0)
        value = minimum;
    else if (trailing_edge(record, record.thumb) == track_end)
        value = maximum;
    else
        value = static_cast<int>(int64_t{maximum - minimum} * (thumb_start - track_start) / thumb_travel);
    record.value = limited(value, 0, maximum);
    draw_thumb(record);
}

#include "paint/selection_tools.h"

#include <utility>
#include <vector>

#include "imagemem/bitmap.h"
#include "paint/canvas_clip.h"
#include "paint/selection_float.h"
#include "paint/selection_mask.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "resources/messages.h"
#include "screen/pointer_shapes.h"
#include "ui/message_box.h"

namespace {

bool left_shift_held() { return (bios_shift_flags() & shift_left) != 0; }

uint8_t right_colour() { return static_cast<uint8_t>(drawing_colours.right); }

// Grabs the rectangle into a new image and lifts it; false (nothing kept,
// the error shown) when memory runs out.
bool lift_rectangle(const Rect& rect, std::unique_ptr<SelectionMask> mask) {
    Bitmap* image = bitmap_create(static_cast<uint16_t>(rect.right - rect.left + 1),
                                  static_cast<uint16_t>(rect.bottom - rect.top + 1), 8, 0);
    if (image != nullptr) {
        grab_image(rect, image);
        if (lift_selection(image, rect, std::move(mask))) return true;
        bitmap_release(image);
    }
    error_box(error_no_memory);
    return false;
}

void xor_polyline(const std::vector<Point>& points) {
    const HiddenPointer hidden;
    for (size_t i = 1; i < points.size(); ++i)
        screen_driver.xor_line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

// The outline from the press until release, closed at the press point.
std::vector<Point> drag_outline(const ToolPress& press) {
    Point start = press.start;
    clamp_to_rect(start, press.canvas);
    std::vector<Point> points{start};
    Point raw{};
    uint16_t held = get_event(raw);
    while (held != 0 && points.size() < freehand_point_capacity - 2) {
        Point point = raw;
        snap_to_grid(point);
        constrain_diagonal(start, point);
        clamp_to_rect(point, press.canvas);
        points.push_back(point);
        xor_polyline(points);
        const Point from = raw;
        do held = get_event(raw);
        while (held != 0 && same_point(raw, from));
        xor_polyline(points);
    }
    points.push_back(start);
    return points;
}

} // namespace

void finish_rectangle_selection(const ToolPress&, const Rect& span) {
    if (!lift_rectangle(span, nullptr)) return;
    if (!left_shift_held()) fill_image(selection.background, right_colour());
}

void run_freehand_selection(const ToolPress& press) {
    const std::vector<Point> points = drag_outline(press);
    const Rect bounds = outline_bounds(points);
    if (bounds.left == bounds.right || bounds.top == bounds.bottom) return;
    busy_pointer();
    auto mask = std::make_unique<SelectionMask>(outline_mask(points, bounds));
    arrow_pointer();
    if (!lift_rectangle(bounds, std::move(mask))) return;
    if (!left_shift_held()) fill_image_masked(selection.background, right_colour(), *selection.mask);
}

#include "paint/tool_dispatch.h"

#include <utility>

#include "paint/canvas_action.h"
#include "paint/selection_float.h"
#include "paint/text_tool.h"
#include "paint/tool_box.h"
#include "paint/tool_state.h"
#include "resources/config_block.h"
#include "ui/menu_tools.h"

namespace {

bool window_mode() { return config_block.full_screen == 0; }

void show_tool_pressed(uint16_t tool, bool pressed) {
    tool_buttons[tool].selected = pressed ? 0xFF : 0;
    mark_tool_cell(tool, pressed);
    if (window_mode()) redraw_tool_icon(tool);
}

} // namespace

void end_text_entry() { end_text(); }

void drop_floating_selection() {
    if (app_state.selection_floating != 0) drop_selection();
}

void select_tool(uint16_t t) {
    const CanvasAction action; // Revert, and the drop of a floating selection
    if (app_state.picture_open == 0 || t >= tool_count) return;
    drop_floating_selection();
    if (app_state.current_tool != no_tool) {
        show_tool_pressed(static_cast<uint16_t>(app_state.current_tool), false);
        app_state.previous_tool = app_state.current_tool;
    }
    app_state.current_tool = static_cast<int16_t>(t);
    show_tool_pressed(t, true);
    end_text_entry();
    switch (t) {
    case tool_revert:
        show_canvas();
        app_state.canvas_newer = 0;
        select_tool(static_cast<uint16_t>(app_state.previous_tool));
        break;
    case tool_text:
        commit_canvas();
        load_font(); // the tool shows its state with the chosen font
        break;
    case tool_restore_brush:
        break;
    default:
        commit_canvas();
        break;
    }
}

void apply_tool(Point point, uint16_t buttons) {
    // A press while a selection floats: outside drops it, inside drags it.
    const CanvasAction action;
    if (app_state.selection_floating != 0) {
        drag_selection(point, buttons);
        return;
    }
    snap_to_grid(point);
    const int16_t tool = app_state.current_tool;
    if (tool < 0 || tool > tool_colour_picker) return;
    const ToolEntry& entry = tool_table[tool];
    if (tool != tool_text) end_text_entry();
    ToolPress press{point, buttons, canvas_place.window, nullptr};
    if (entry.band != RubberBand::none) {
        const Rect bounds = rubber_band_bounds(entry.band, static_cast<uint16_t>(tool));
        const Point end = drag_rubber_band(entry.band, press, bounds);
        const Point start = press.start;
        if (entry.band != RubberBand::line && (start.x == end.x || start.y == end.y)) return;
        Rect span{start.x, start.y, end.x, end.y};
        if (entry.band != RubberBand::line) {
            if (span.left > span.right) std::swap(span.left, span.right);
            if (span.top > span.bottom) std::swap(span.top, span.bottom);
        }
        if (entry.finish == nullptr) return;
        entry.finish(press, span);
    } else {
        if (entry.run == nullptr) return;
        entry.run(press);
    }
    if (entry.paints) app_state.canvas_newer = 0xFF;
}

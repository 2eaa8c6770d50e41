#include "paint/tool_box.h"

#include "ui/drawing.h"
#include "ui/icon_button.h"
#include "ui/icons.h"
#include "ui/menu_tools.h"

const uint8_t* tool_icons[18] = {};
IconButton tool_buttons[18] = {};

namespace {

// The icon's two size - 1 words.
int16_t size_word(const uint8_t* icon, int k) {
    return static_cast<int16_t>(icon[2 * k] | icon[2 * k + 1] << 8);
}

} // namespace

void add_tool_box(WindowRecord& window) {
    if (tool_icons[0] == nullptr) return;
    const int s = size_word(tool_icons[0], 0), t = size_word(tool_icons[0], 1);
    for (int i = 0; i < 18; ++i) {
        if (tool_icons[i] == nullptr) continue;
        const auto x = static_cast<int16_t>(i % 2 == 0 ? 12 : s + 14);
        const auto y = static_cast<int16_t>((t + 2) * (i / 2) + 19);
        add_icon_button(window, tool_buttons[i], x, y, tool_icons[i], tool_buttons[i].selected, nullptr,
                        control_enabled, 0);
    }
    const PointerHidden hidden;
    sunken_panel(8, 15, static_cast<int16_t>(2 * s + 18), static_cast<int16_t>(9 * t + 39));
}

void redraw_tool_icon(uint16_t tool) {
    if (tool < 18 && tool_buttons[tool].icon != nullptr) draw_icon_button(tool_buttons[tool]);
}

int tool_of_button(const IconButton* button) {
    for (int i = 0; i < 18; ++i)
        if (button == &tool_buttons[i]) return i;
    return -1;
}

void clear_tool_marks() {
    for (uint16_t i = 0; i < 18; ++i) {
        tool_buttons[i].selected = 0;
        mark_tool_cell(i, false);
    }
}

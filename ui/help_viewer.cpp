#include "ui/help_viewer.h"

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "screen/coordinate.h"
#include "screen/pointer_shapes.h"
#include "ui/button.h"
#include "ui/dialog_keys.h"
#include "ui/drawing.h"
#include "ui/help_page.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr uint16_t msg_allocation_failed = 90;
constexpr uint16_t msg_previous = 11;
constexpr uint16_t msg_help = 104;
constexpr uint16_t msg_index = 105;
constexpr uint16_t msg_done = 106;

constexpr Rect window_content = {8, 16, 632, 344};
constexpr Rect text_area = {16, 40, 624, 308};
constexpr int16_t button_y = 321;
constexpr int button_gap = 8;

// "Previous" and "Index" act on every page but the index.
void set_page_buttons(HelpWindow& viewer, uint16_t page) {
    const uint16_t flag = page != 0 ? control_enabled : control_shown_disabled;
    viewer.previous.enabled = flag;
    viewer.index.enabled = flag;
    draw_button(viewer.previous);
    draw_button(viewer.index);
}

// What a page does once the linked page it opened has ended.
int after_linked_page(int result, uint16_t page) {
    if (result == help_done) return help_done;
    if (result == help_to_index && page != 0) return help_to_index;
    return help_stay;
}

int run_page(uint16_t page, HelpWindow& viewer, HelpPage& text) {
    for (;;) {
        dialog_keys(viewer.window);
        Point point{};
        if (get_event(point) == 0) continue;
        if (point_in_rect(point, viewer.done.rect)) {
            press_button(&viewer.done);
            return help_done;
        }
        if (point_in_rect(point, viewer.previous.rect) || point_in_rect(point, viewer.index.rect)) {
            const bool previous = point_in_rect(point, viewer.previous.rect);
            press_button(previous ? &viewer.previous : &viewer.index);
            if (page != 0) return previous ? help_previous : help_to_index;
            continue;
        }
        const bool in_text = point_in_rect(point, viewer.text_area);
        if (!in_text) beep();
        const int link = in_text ? help_link_at(text, point) : -1;
        wait_for_release(); // one answer a press, however long it is held
        if (link < 0) continue;
        const uint16_t target = help_link_target(text, static_cast<uint16_t>(link));
        const int result = after_linked_page(show_help_page(target, viewer), page);
        if (result != help_stay) return result;
        set_page_buttons(viewer, page);
        help_layout(text, viewer.text_area);
    }
}

} // namespace

int show_help_page(uint16_t page, HelpWindow& viewer) {
    busy_pointer();
    uint16_t length = 0;
    auto* data = static_cast<uint8_t*>(res_load("HELP", page, resource_file, &length));
    arrow_pointer();
    HelpPage text{};
    if (!help_page_open(text, data, length)) {
        dos_free(data);
        message_box(message(msg_allocation_failed));
        return help_page_failed;
    }
    set_page_buttons(viewer, page);
    help_layout(text, viewer.text_area);
    const int result = run_page(page, viewer, text);
    dos_free(data);
    return result;
}

void help_viewer() {
    HelpWindow viewer{};
    if (!open_window(viewer.window, window_content, window_light_grey)) {
        beep();
        return;
    }
    viewer.text_area = text_area;
    button_rect(viewer.done.rect, message(msg_done), 16, button_y);
    button_rect(viewer.previous.rect, message(msg_previous), at(viewer.done.rect.right + button_gap),
                button_y);
    button_rect(viewer.index.rect, message(msg_index), at(viewer.previous.rect.right + button_gap), button_y);
    add_button(viewer.window, viewer.done, message(msg_done), control_enabled);
    add_button(viewer.window, viewer.previous, message(msg_previous), control_shown_disabled);
    add_button(viewer.window, viewer.index, message(msg_index), control_shown_disabled);
    Label title{};
    add_label(viewer.window, title, 24, 26, message(msg_help), control_enabled);
    sunken_panel(12, 36, 627, 311);
    show_help_page(0, viewer);
    close_window(viewer.window);
}

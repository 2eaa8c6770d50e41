#include "ui/hit_test.h"

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/edit_field.h"
#include "ui/icon_button.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

Rect menu_bar_rect = {0, 0, 0, 0};

namespace {

// The bits a control adds for a point.
uint16_t control_bits(Control* c, Point p) {
    switch (c->kind) {
    case kind_button:
        return point_in_rect(p, reinterpret_cast<Button*>(c)->rect) ? kind_button : 0;
    case kind_icon_button:
        return point_in_rect(p, reinterpret_cast<IconButton*>(c)->rect) ? kind_icon_button : 0;
    case kind_text_box:
        return point_in_rect(p, reinterpret_cast<TextBox*>(c)->rect) ? kind_text_box : 0;
    case kind_list:
        return point_in_rect(p, reinterpret_cast<List*>(c)->rect) ? kind_list : 0;
    case kind_check_box:
        return point_in_rect(p, reinterpret_cast<CheckBox*>(c)->rect) ? kind_check_box : 0;
    case kind_vscroll:
    case kind_hscroll: {
        const auto* bar = reinterpret_cast<ScrollBar*>(c);
        return point_in_rect(p, bar->bar) ? static_cast<uint16_t>(c->kind | scroll_bar_part(*bar, p)) : 0;
    }
    case kind_edit_field: {
        auto* field = reinterpret_cast<EditField*>(c);
        if (field->focus != 0) {
            field->focus = 0;
            draw_edit_field(*field);
        }
        if (!point_in_rect(p, field->frame)) return 0;
        place_caret(*field, p.x);
        return kind_edit_field;
    }
    default:
        return 0;
    }
}

template <typename Record>
Rect hit_rect(const Record& r) {
    return r.rect;
}
Rect hit_rect(const ScrollBar& r) { return r.bar; }
Rect hit_rect(const EditField& r) { return r.frame; }

template <typename Record>
bool usable(const Record& r) {
    return is_enabled(r.enabled);
}
bool usable(const List&) { return true; }

template <typename Record>
Record* find(Point p, WindowRecord& window, uint16_t kind, uint16_t other_kind = 0) {
    for (Control* c = window.head.next; c != nullptr; c = c->next) {
        if (c->kind != kind && (other_kind == 0 || c->kind != other_kind)) continue;
        auto* record = reinterpret_cast<Record*>(c);
        if (usable(*record) && point_in_rect(p, hit_rect(*record))) return record;
    }
    return nullptr;
}

} // namespace

uint16_t hit_test(Point point, WindowRecord& window) {
    if (point_in_rect(point, menu_bar_rect)) return hit_menu_bar;
    if (!point_in_rect(point, window.saved)) return 0;
    uint16_t bits = 0;
    for (Control* c = window.head.next; c != nullptr; c = c->next)
        bits = static_cast<uint16_t>(bits | control_bits(c, point));
    return bits;
}

Button* find_button(Point p, WindowRecord& w) { return find<Button>(p, w, kind_button); }
IconButton* find_icon_button(Point p, WindowRecord& w) { return find<IconButton>(p, w, kind_icon_button); }
List* find_list(Point p, WindowRecord& w) { return find<List>(p, w, kind_list); }
ScrollBar* find_scroll_bar(Point p, WindowRecord& w) {
    return find<ScrollBar>(p, w, kind_vscroll, kind_hscroll);
}
CheckBox* find_check_box(Point p, WindowRecord& w) { return find<CheckBox>(p, w, kind_check_box); }
EditField* find_edit_field(Point p, WindowRecord& w) { return find<EditField>(p, w, kind_edit_field); }

void redraw_controls(Control* first) {
    for (Control* c = first; c != nullptr; c = c->next) {
        switch (c->kind) {
        case kind_button:
            draw_button(*reinterpret_cast<Button*>(c));
            break;
        case kind_icon_button:
            draw_icon_button(*reinterpret_cast<IconButton*>(c));
            break;
        case kind_label:
            draw_label(*reinterpret_cast<Label*>(c));
            break;
        case kind_text_box:
            draw_text_box(*reinterpret_cast<TextBox*>(c));
            break;
        case kind_list:
            draw_list(*reinterpret_cast<List*>(c));
            break;
        case kind_vscroll:
        case kind_hscroll:
            draw_scroll_bar(*reinterpret_cast<ScrollBar*>(c));
            break;
        case kind_check_box:
            draw_check_box(*reinterpret_cast<CheckBox*>(c));
            break;
        case kind_edit_field:
            draw_edit_field(*reinterpret_cast<EditField*>(c));
            break;
        default:
            break;
        }
    }
}

// Opens each box and control once and leaves snapshots in the build
// folder's gallery/, so the toolkit can be looked at as drawn.
#include <filesystem>
#include <string>

#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/edit_field.h"
#include "ui/emblem.h"
#include "ui/icon_button.h"
#include "ui/key_filters.h"
#include "ui/label.h"
#include "ui/list.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/progress.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

namespace fs = std::filesystem;

using GalleryTest = UiTest;

std::string gallery(const std::string& name) {
    fs::create_directories(KSTV_GALLERY_DIR);
    const fs::path file = fs::path(KSTV_GALLERY_DIR) / name;
    fs::remove(file);
    return file.string();
}

TEST_F(GalleryTest, EveryBoxAndControl) {
    struct Box {
        const char* file;
        void (*show)();
    };
    const Box boxes[] = {
        {"message_box.png", [] { message_box("The clipboard is empty"); }},
        {"error_box.png", [] { error_box(0x4001); }},
        {"confirm_box.png", [] { confirm_box("Overwrite existing file?", "KSTV.PCX"); }},
        {"save_changes.png", [] { save_changes_prompt(message(msg_quitting)); }},
    };
    for (const Box& b : boxes) {
        const std::string file = gallery(b.file);
        start("wait 1\nsnap " + file + "\nkey Esc\nkey Enter\nwait 1\n");
        const Picture desktop = screen();
        b.show();
        const Picture shot = read_snapshot(file);
        ASSERT_EQ(shot.width, screen_width) << b.file;
        EXPECT_FALSE(shot == desktop) << b.file;
    }

    const std::string controls_file = gallery("controls.png");
    start("snap " + controls_file + "\nwait 1\n");
    const Picture desktop = screen();
    WindowRecord w{};
    ASSERT_TRUE(open_window(w, {40, 40, 600, 440}, window_light_grey));
    Button ok{}, off{};
    button_rect(ok.rect, "Ok", 60, 400);
    add_button(w, ok, "Ok", control_enabled);
    button_rect(off.rect, "Cancel", 110, 400);
    add_button(w, off, "Cancel", control_shown_disabled);
    IconButton raised{}, pressed{}, flat{}, shown_off{};
    add_icon_button(w, raised, 60, 60, message_emblem, 0, nullptr, control_enabled, 0);
    add_icon_button(w, pressed, 100, 60, message_emblem, 1, nullptr, control_enabled, 0);
    add_icon_button(w, flat, 140, 60, message_emblem, 0, nullptr, control_enabled, 1);
    add_icon_button(w, shown_off, 180, 60, message_emblem, 0, nullptr, control_shown_disabled, 1);
    Label label{}, grey_label{};
    add_label(w, label, 60, 110, "Minimum:", control_enabled);
    add_label(w, grey_label, 60, 125, "Maximum:", 0);
    TextBox box{};
    add_text_box(w, box, 160, 110, 10, "Infinite", static_cast<uint16_t>(-1));
    CheckBox on{}, unchecked{}, disabled{};
    add_check_box(w, on, 60, 150, "Anamorphic", 1, control_enabled);
    add_check_box(w, unchecked, 60, 170, "Horizontal", 0, control_enabled);
    add_check_box(w, disabled, 60, 190, "Vertical", 1, 0);
    char name[13] = "PICTURE.PCX";
    EditField field{};
    add_edit_field(w, field, 60, 230, 13, name, file_name_filter, control_enabled);
    field.focus = 1;
    field.caret = 7;
    draw_edit_field(field);
    static const char items[] = "ALPHA.PC\0BETA.PCX\0GAMMA.TI\0DELTA.BMP";
    List list{};
    add_list(w, list, 300, 60, 8, 6, 4, 0, items);
    ScrollBar v{}, h{}, v_off{};
    add_vscroll(w, v, 420, 60, 200, 0, 100, 40, control_enabled);
    add_vscroll(w, v_off, 450, 60, 200, 0, 100, 40, control_shown_disabled);
    add_hscroll(w, h, 300, 300, 250, 0, 100, 70, control_enabled);
    polls(1);
    const Picture controls = read_snapshot(controls_file);
    ASSERT_EQ(controls.width, screen_width);
    EXPECT_FALSE(controls == desktop);
    close_window(w);

    const std::string progress_file = gallery("progress_box.png");
    start("snap " + progress_file + "\nwait 1\n");
    ProgressHandle progress = progress_open("Printing...", true);
    ASSERT_NE(progress, nullptr);
    progress_update(progress, 12, 20);
    polls(1);
    EXPECT_EQ(read_snapshot(progress_file).width, screen_width);
    progress_close(progress);
}

} // namespace

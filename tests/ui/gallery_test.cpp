// Opens each box and control once, checks that each snapshot shows the
// texts it must, and leaves the snapshots in the build folder's gallery/,
// so the toolkit can also be looked at as drawn.
#include <filesystem>
#include <string>
#include <vector>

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
    // Texts are black on the light grey of the box; button labels are on
    // the grey of the button face.
    struct Shown {
        const char* text;
        uint8_t fg, bg;
    };
    const auto plain = [](const char* text) { return Shown{text, black, light_grey}; };
    const auto on_button = [](const char* text) { return Shown{text, white, grey}; };
    struct Box {
        const char* file;
        void (*show)();
        std::vector<Shown> texts;
    };
    const Box boxes[] = {
        {"message_box.png",
         [] { message_box("The clipboard is empty"); },
         {plain("The clipboard is empty"), on_button("Ok")}},
        {"error_box.png",
         [] { error_box(error_damaged_resource); },
         {plain("Damaged resource file"), on_button("Ok")}},
        {"confirm_box.png",
         [] { confirm_box("Overwrite existing file?", "KSTV.PCX"); },
         {plain("Overwrite existing file?"), plain("KSTV.PCX"), on_button("Ok"), on_button("Cancel")}},
        {"save_changes.png",
         [] { save_changes_prompt(message(msg_quitting)); },
         {plain("Do you want to save the"), plain("changes to this picture"), plain("before quitting?"),
          on_button("Yes"), on_button("No"), on_button("Cancel")}},
    };
    for (const Box& b : boxes) {
        const std::string file = gallery(b.file);
        start("wait 1\nsnap " + file + "\nkey Esc\nkey Enter\nwait 1\n");
        b.show();
        const Picture shot = read_snapshot(file);
        ASSERT_EQ(shot.width, screen_width) << b.file;
        for (const Shown& shown : b.texts)
            EXPECT_TRUE(shows_text_anywhere(shot, shown.text, shown.fg, shown.bg))
                << b.file << ": " << shown.text;
    }

    const std::string controls_file = gallery("controls.png");
    start("snap " + controls_file + "\nwait 1\n");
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
    const Shown controls_texts[] = {
        on_button("Ok"),
        {"Cancel", light_grey, grey},
        plain("Minimum:"),
        {"Maximum:", grey, light_grey},
        plain("Anamorphic"),
        plain("Horizontal"),
        {"Vertical", grey, light_grey},
    };
    for (const Shown& shown : controls_texts)
        EXPECT_TRUE(shows_text_anywhere(controls, shown.text, shown.fg, shown.bg)) << shown.text;
    close_window(w);

    const std::string progress_file = gallery("progress_box.png");
    start("snap " + progress_file + "\nwait 1\n");
    ProgressHandle progress = progress_open("Printing...", true);
    ASSERT_NE(progress, nullptr);
    progress_update(progress, 12, 20);
    polls(1);
    const Picture progress_shot = read_snapshot(progress_file);
    ASSERT_EQ(progress_shot.width, screen_width);
    for (const char* text : {"Printing...", "Hit Esc to abort"})
        EXPECT_TRUE(shows_text_anywhere(progress_shot, text, black, light_grey)) << text;
    progress_close(progress);
}

} // namespace

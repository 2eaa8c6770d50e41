// The text tool's tests: fonts of text art (text_font_art.h) written as
// "FONT" resources into a resource file on a temporary drive, read through
// the program's font table and menus, with a picture open on the headless
// screen.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "paint/text_font.h"
#include "paint/text_font_table.h"
#include "paint/text_menu.h"
#include "paint/text_tool.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/text_font_art.h"
#include "tests/support/temp_drive.h"

class TextToolTest : public PaintScreen {
protected:
    static constexpr uint8_t text_colour = 9;

    void SetUp() override;
    void TearDown() override;

    // Writes the fonts into the resource file in order, opens it as the
    // program's resource file, builds the Fonts and Text menus and sets up
    // the text state as for a new picture.
    void use_fonts(const std::vector<std::vector<uint8_t>>& fonts);
    // A left-button press of the text tool at the point; the mouse then
    // follows the frames.
    static void press_at(int x, int y, std::vector<MouseFrame> frames = {});
    // Pushes the BIOS key words and runs one text-entry pass for each.
    static void type_keys(const std::vector<uint16_t>& words);
    static void type(const char* text);

private:
    TempDrive drive_;
};

inline void TextToolTest::SetUp() {
    PaintScreen::SetUp();
    app_state.picture_open = 0xFF;
    app_state.current_tool = tool_text;
    canvas_place.window = canvas;
    canvas_place.hit = {84, 12, 628, 468};
    drawing_colours = {text_colour, 2};
    bios_key_clear();
    bios_set_shift_flags(0);
    install_text_tool();
    build_text_menu();
}

inline void TextToolTest::TearDown() {
    end_text();
    release_font_table();
    reset_text_for_picture();
    fonts_menu.count = 0;
    if (resource_file != 0) res_close(resource_file);
    resource_file = 0;
    reset_app_state();
    dos_set_memory_budget(0);
    bios_key_clear();
    PaintScreen::TearDown();
}

inline void TextToolTest::use_fonts(const std::vector<std::vector<uint8_t>>& fonts) {
    const std::string path = drive_.dos("FONTS.RES");
    ASSERT_TRUE(make_font_file(path, fonts));
    resource_file = res_open(path.c_str());
    ASSERT_NE(resource_file, 0);
    ASSERT_EQ(build_fonts_menu(resource_file), !fonts.empty());
    text_menus_for_picture();
    reset_text_for_picture();
}

inline void TextToolTest::press_at(int x, int y, std::vector<MouseFrame> frames) {
    script_mouse(std::move(frames));
    apply_tool({static_cast<int16_t>(x), static_cast<int16_t>(y)}, 1);
}

inline void TextToolTest::type_keys(const std::vector<uint16_t>& words) {
    for (const uint16_t word : words) {
        bios_key_push(word);
        text_entry_pass();
    }
}

inline void TextToolTest::type(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) type_keys({static_cast<uint16_t>(static_cast<uint8_t>(*c))});
}

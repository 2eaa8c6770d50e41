// The text tool's tests: tiny hand-drawn fonts written as "FONT" resources
// into a resource file on a temporary drive, read through the program's
// font table and menus, with a picture open on the headless screen.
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
#include "tests/support/resource_files.h"
#include "tests/support/temp_drive.h"

// A glyph as text art: one string per bitmap row, '#' for a set pixel;
// every row is as long as the glyph is wide.
struct ArtGlyph {
    char character;
    std::vector<std::string> rows;
};

struct ArtFont {
    std::string name;
    uint8_t family;
    uint8_t point_size;
    uint16_t height;
    uint16_t spacing;
    uint16_t space_width;
    std::vector<ArtGlyph> glyphs;
};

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

namespace text_fixture {

constexpr uint16_t leading_columns = 5;

inline void put_word(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

} // namespace text_fixture

// The resource bytes: the glyphs packed side by side after a few unused
// leading columns, so that offsets do not start on a byte boundary.
inline std::vector<uint8_t> make_font(const ArtFont& font) {
    uint32_t bits = text_fixture::leading_columns;
    for (const ArtGlyph& glyph : font.glyphs) bits += static_cast<uint32_t>(glyph.rows[0].size());
    const uint32_t row_bytes = (bits + 7) / 8;
    std::vector<uint8_t> bytes(font_header_size + row_bytes * font.height, 0);
    std::copy(font.name.begin(), font.name.end(), bytes.begin());
    bytes[font_family_at] = font.family;
    bytes[font_point_size_at] = font.point_size;
    text_fixture::put_word(bytes, font_height_at, font.height);
    text_fixture::put_word(bytes, font_row_bytes_at, row_bytes);
    text_fixture::put_word(bytes, font_spacing_at, font.spacing);
    text_fixture::put_word(bytes, font_space_width_at, font.space_width);
    uint32_t offset = text_fixture::leading_columns;
    for (const ArtGlyph& glyph : font.glyphs) {
        const auto c = static_cast<uint8_t>(glyph.character);
        bytes[font_widths_at + c] = static_cast<uint8_t>(glyph.rows[0].size());
        text_fixture::put_word(bytes, font_offsets_at + 2u * c, offset);
        for (size_t r = 0; r < glyph.rows.size(); ++r)
            for (size_t k = 0; k < glyph.rows[r].size(); ++k)
                if (glyph.rows[r][k] == '#') {
                    const uint32_t bit = offset + static_cast<uint32_t>(k);
                    bytes[font_header_size + r * row_bytes + bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
                }
        offset += static_cast<uint32_t>(glyph.rows[0].size());
    }
    return bytes;
}

// Three rows high, spacing 1, space 2: 'a' (2 wide), 'b' (3 wide), 'i'
// (1 wide); no other glyph.
inline ArtFont small_font(uint8_t family = 1, uint8_t point_size = 6) {
    return {"Small",
            family,
            point_size,
            3,
            1,
            2,
            {{'a', {"#.", ".#", "##"}}, {'b', {"#.#", "...", "###"}}, {'i', {"#", "#", "#"}}}};
}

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
    tool_hooks = {};
    reset_app_state();
    dos_set_memory_budget(0);
    bios_key_clear();
    PaintScreen::TearDown();
}

inline void TextToolTest::use_fonts(const std::vector<std::vector<uint8_t>>& fonts) {
    std::vector<MadeEntry> entries;
    for (size_t i = 0; i < fonts.size(); ++i)
        entries.push_back({"FONT", static_cast<uint32_t>(i + 1), static_cast<uint16_t>(fonts[i].size()),
                           fonts[i].data()});
    const std::string path = drive_.dos("FONTS.RES");
    ASSERT_TRUE(make_resource_file(path.c_str(), "fonts", entries));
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

// The paint program's desktop on the headless driver: the menu bar as
// start-up builds it, 32 x 32 tool icons, and a picture made in DOS image
// memory and set up as New and Open set it up.
#pragma once
#include <cstdint>
#include <string>

#include "tests/ui/ui_fixture.h"

class AppTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the display with the script and builds the menu bar.
    void start_program(const std::string& script = "");
    // A picture whose pixel (x, y) is picture_colour(x, y), set up in
    // window mode (full false) or full-screen mode.
    void open_picture(uint16_t width, uint16_t height, bool full = false);
    static uint8_t picture_colour(int x, int y) { return static_cast<uint8_t>(x + 3 * y); }
    uint8_t picture_pixel(int x, int y) const;
    // Runs main-loop passes until the script's presses are used up.
    void passes(int count);
};

// A 640 x 480 headless screen driver opened as the program opens the
// display (grey-ramp palette: black 0, dark grey 64, grey 128, light grey
// 192, white 255), with the mouse and keys of a script, the beeps counted
// from the driver's log, and the screen read back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/drivers/driver_fixture.h"
#include "ui/controls.h"

constexpr uint8_t black = 0, dark_grey = 64, grey = 128, light_grey = 192, white = 255;
constexpr int screen_width = 640, screen_height = 480;

// A picture of the screen, one palette index a pixel.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    bool operator==(const Picture&) const = default;
};

// A snapshot file of the headless driver as palette indices (the palette
// is the grey ramp, so an index is its grey level); empty when unreadable.
Picture read_snapshot(const std::string& file);

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads and opens the display with the script (commands of the
    // headless driver) as its input; the desktop window is made empty.
    void start(const std::string& script_text = "");
    std::string path(const std::string& name) const { return (dir / name).string(); }

    int beeps() const;
    Picture screen() const;
    // A snapshot the script wrote into the test's folder.
    Picture snapshot(const std::string& name) const { return read_snapshot(path(name)); }
    // The pixels of text drawn at (x, y) in the colours, on a scratch copy
    // of the current screen (which is restored): 8 x 8 per character.
    Picture text_picture(const char* text, uint8_t fg, uint8_t bg) const;
    // Whether the picture shows the text in the colours at any place.
    bool shows_text_anywhere(const Picture& picture, const char* text, uint8_t fg, uint8_t bg) const;
    // Reports the script's next frames so that the pointer stands where the
    // script moved it and the button is as it said.
    void polls(int count);

    std::filesystem::path dir;

private:
    std::unique_ptr<LoadedDriver> driver_;
};

// The pixels of a rectangle (corners inclusive) of a picture.
Picture crop(const Picture& picture, int left, int top, int right, int bottom);

// Mouse and key frames for driving dialogs on the headless screen.
#pragma once
#include <vector>

#include "tests/paint/headless_screen.h"

constexpr uint16_t key_word_backspace = 0x0E08;
constexpr uint16_t key_word_enter = 0x1C0D;
constexpr uint16_t key_word_escape = 0x011B;
constexpr uint16_t key_word_end = 0x4F00;

class DialogScript {
public:
    // A press and release of the button at the point.
    DialogScript& click(int x, int y, uint16_t buttons = 1) {
        frames_.push_back({s(x), s(y), buttons});
        frames_.push_back({s(x), s(y), 0});
        return *this;
    }
    // The button held along the points, then released at the last.
    DialogScript& drag(const std::vector<std::pair<int, int>>& points, uint16_t buttons) {
        for (const auto& [x, y] : points) frames_.push_back({s(x), s(y), buttons});
        frames_.push_back({s(points.back().first), s(points.back().second), 0});
        return *this;
    }
    DialogScript& key(uint16_t word) {
        frames_.push_back({last_x(), last_y(), 0, word});
        return *this;
    }
    DialogScript& type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) key(static_cast<uint16_t>(*c));
        return *this;
    }
    // A poll with no button and no key.
    DialogScript& idle() {
        frames_.push_back({last_x(), last_y(), 0});
        return *this;
    }
    // A poll that keeps the screen as it is then.
    DialogScript& snap() {
        frames_.push_back({last_x(), last_y(), 0, 0, true});
        return *this;
    }
    std::vector<MouseFrame> frames() const { return frames_; }

private:
    static int16_t s(int v) { return static_cast<int16_t>(v); }
    int16_t last_x() const { return frames_.empty() ? 0 : frames_.back().x; }
    int16_t last_y() const { return frames_.empty() ? 0 : frames_.back().y; }
    std::vector<MouseFrame> frames_;
};

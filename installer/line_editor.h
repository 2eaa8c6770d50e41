// The editing rules of edit_line, apart from the screen: a text of at most
// width characters, a cursor inside it or at its end, and insert mode.
#pragma once
#include <cstdint>
#include <string>

struct LineEditor {
    std::string text;
    size_t cursor = 0;
    size_t width = 0;
    bool insert_mode = false;
};

LineEditor line_editor_start(size_t width, const std::string& initial);
// Applies one BIOS key; true when the key ends the edit (Enter).
bool line_editor_key(LineEditor& editor, uint16_t key);

// The headless driver's script: commands turned into a list of steps. A
// frame step is what one mouse poll reports; the other steps act at once
// when the driver reaches them (see docs/script-language.md).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class StepKind : uint8_t {
    frame,       // one poll: optional new position, buttons (or keep them)
    push_key,    // value: a BIOS key code
    shift_flags, // value: the BIOS shift flags
    snap,        // path: PNG of the framebuffer
    palette,     // path: the palette as text
    signal,      // value: the signal the process sends itself
    wheel,       // x, y: wheel notches across and down
    drop,        // path: a file dropped on the window
    idle,        // holds until the program waits for input with nothing left to do
};

struct Step {
    StepKind kind;
    bool moves;         // frame: takes (x, y)
    bool keeps_buttons; // frame: reports the buttons held before
    int x, y;
    uint16_t value; // buttons of a frame, key code or shift flags
    int polls;      // frame: how many polls it lasts
    std::string path;
};

struct Script {
    std::vector<Step> steps;
};

// Parses a script; on failure *error names the line and the fault and
// *script is left as parsed up to that line.
bool script_parse(const std::string& text, Script* script, std::string* error);

// A key of the `key` command: a number (decimal or 0x hex) or a name such
// as Enter, F1, Alt+Q, Ctrl+X (case ignored); false when unknown.
bool script_key_code(const std::string& word, uint16_t* code);

#include "drivers/screen/headless/script.h"

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <strings.h>

#include "abi/screen_driver.h"
#include "drivers/screen/common/cp437.h"

namespace {

constexpr int default_drag_steps = 8;
constexpr int largest_count = 1000000;

// Step i of n from `from` to `to`, in 64 bits: the span of two coordinates
// times a step count of up to largest_count does not fit an int.
int step_between(int from, int to, int i, int n) {
    return static_cast<int>(from + static_cast<int64_t>(to - from) * i / n);
}

struct Parser {
    Script& script;
    std::vector<std::string> words;
    std::string rest; // the text after the command word, for `type` and `drop`
    std::string fault;

    bool integer(size_t i, long low, long high, int* out) {
        char* end = nullptr;
        const long value = std::strtol(words[i].c_str(), &end, 0);
        if (*end != '\0' || value < low || value > high) {
            fault = "bad number '" + words[i] + "'";
            return false;
        }
        *out = static_cast<int>(value);
        return true;
    }

    bool point(size_t i, int* x, int* y) {
        return integer(i, -32768, 32767, x) && integer(i + 1, -32768, 32767, y);
    }

    bool buttons(size_t i, uint16_t* mask) {
        if (i >= words.size()) {
            *mask = KSTV_BUTTON_LEFT;
            return true;
        }
        const std::string& w = words[i];
        if (strcasecmp(w.c_str(), "L") == 0)
            *mask = KSTV_BUTTON_LEFT;
        else if (strcasecmp(w.c_str(), "R") == 0)
            *mask = KSTV_BUTTON_RIGHT;
        else if (strcasecmp(w.c_str(), "LR") == 0)
            *mask = KSTV_BUTTON_LEFT | KSTV_BUTTON_RIGHT;
        else {
            fault = "bad button '" + w + "'";
            return false;
        }
        return true;
    }

    bool arguments(size_t low, size_t high) {
        const size_t given = words.size() - 1;
        if (given >= low && given <= high) return true;
        fault = "wrong number of arguments";
        return false;
    }

    void frame(bool moves, int x, int y, bool keeps, uint16_t mask, int polls = 1) {
        script.steps.push_back({StepKind::frame, moves, keeps, x, y, mask, polls, {}});
    }

    void action(StepKind kind, uint16_t value, std::string path = {}) {
        script.steps.push_back({kind, false, false, 0, 0, value, 0, std::move(path)});
    }

    bool command() {
        const std::string& name = words[0];
        int x = 0, y = 0, x2 = 0, y2 = 0, n = 0;
        uint16_t mask = 0;
        if (name == "move") {
            if (!arguments(2, 2) || !point(1, &x, &y)) return false;
            frame(true, x, y, true, 0);
        } else if (name == "down") {
            if (!arguments(0, 1) || !buttons(1, &mask)) return false;
            frame(false, 0, 0, false, mask);
        } else if (name == "up") {
            if (!arguments(0, 0)) return false;
            frame(false, 0, 0, false, 0);
        } else if (name == "click") {
            if (!arguments(2, 3) || !point(1, &x, &y) || !buttons(3, &mask)) return false;
            frame(true, x, y, false, mask);
            frame(false, 0, 0, false, 0);
        } else if (name == "drag") {
            n = default_drag_steps;
            if (!arguments(4, 6) || !point(1, &x, &y) || !point(3, &x2, &y2)) return false;
            // The button may be left out before the step count.
            size_t steps_at = 6;
            if (words.size() == 6 && isdigit(static_cast<unsigned char>(words[5][0])) != 0) {
                steps_at = 5;
                mask = KSTV_BUTTON_LEFT;
            } else if (!buttons(5, &mask)) {
                return false;
            }
            if (words.size() > steps_at && !integer(steps_at, 1, largest_count, &n)) return false;
            frame(true, x, y, false, mask);
            for (int i = 1; i <= n; ++i)
                frame(true, step_between(x, x2, i, n), step_between(y, y2, i, n), false, mask);
            frame(true, x2, y2, false, 0);
        } else if (name == "wait") {
            if (!arguments(1, 1) || !integer(1, 0, largest_count, &n)) return false;
            if (n > 0) frame(false, 0, 0, true, 0, n);
        } else if (name == "idle") {
            if (!arguments(0, 0)) return false;
            action(StepKind::idle, 0);
        } else if (name == "key") {
            if (!arguments(1, 1000)) return false;
            for (size_t i = 1; i < words.size(); ++i) {
                uint16_t code = 0;
                if (!script_key_code(words[i], &code)) {
                    fault = "unknown key '" + words[i] + "'";
                    return false;
                }
                action(StepKind::push_key, code);
            }
        } else if (name == "type") {
            for (const char* p = rest.c_str(); *p != '\0';) {
                const uint8_t c = cp437_next_from_utf8(p);
                if (c != 0) action(StepKind::push_key, c);
            }
        } else if (name == "shift") {
            if (!arguments(1, 1) || !integer(1, 0, 255, &n)) return false;
            action(StepKind::shift_flags, static_cast<uint16_t>(n));
        } else if (name == "signal") {
            if (!arguments(1, 1)) return false;
            if (strcasecmp(words[1].c_str(), "TERM") == 0)
                action(StepKind::signal, SIGTERM);
            else if (strcasecmp(words[1].c_str(), "HUP") == 0)
                action(StepKind::signal, SIGHUP);
            else {
                fault = "bad signal '" + words[1] + "'";
                return false;
            }
        } else if (name == "snap" || name == "palette") {
            if (!arguments(1, 1)) return false;
            action(name == "snap" ? StepKind::snap : StepKind::palette, 0, words[1]);
        } else if (name == "wheel" || name == "drop") {
            return window_command();
        } else {
            fault = "unknown command '" + name + "'";
            return false;
        }
        return true;
    }

    // What a desktop window gets besides mouse and keys: `wheel DOWN
    // [ACROSS]` notches, `drop PATH` a dropped file (the rest of the line).
    bool window_command() {
        int down = 0, across = 0;
        if (words[0] == "drop") {
            if (rest.empty()) {
                fault = "wrong number of arguments";
                return false;
            }
            action(StepKind::drop, 0, rest);
            return true;
        }
        if (!arguments(1, 2) || !integer(1, -100, 100, &down)) return false;
        if (words.size() > 2 && !integer(2, -100, 100, &across)) return false;
        script.steps.push_back({StepKind::wheel, false, false, across, down, 0, 0, {}});
        return true;
    }

    // Splits a line into words; `#` starts a comment, except in the text
    // of `type` and the path of `drop`: the rest of the line after one space.
    void split(const std::string& line) {
        words.clear();
        rest.clear();
        std::istringstream in(line);
        std::string word;
        while (in >> word) {
            if (word[0] == '#') break;
            if (words.empty() && (word == "type" || word == "drop")) {
                words.push_back(word);
                const size_t start = line.find(word) + word.size();
                if (start < line.size()) rest = line.substr(start + 1);
                while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.pop_back();
                return;
            }
            const size_t hash = word.find('#');
            words.push_back(word.substr(0, hash));
            if (hash != std::string::npos) break;
        }
    }
};

} // namespace

bool script_parse(const std::string& text, Script* script, std::string* error) {
    Parser parser{*script, {}, {}, {}};
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        parser.split(line);
        if (parser.words.empty()) continue;
        if (!parser.command()) {
            *error = "line " + std::to_string(number) + ": " + parser.fault;
            return false;
        }
    }
    return true;
}

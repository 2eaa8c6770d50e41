/*
 * Tests the script language without a driver: key words become BIOS codes, and the text of a
 * script becomes a list of steps. Mouse commands and waits turn into frames, which describe what
 * polls report, while keys, files, signals and the like turn into actions kept in script order
 * between them. Faulty text must be rejected with a message that begins with its line number.
 */
#include "drivers/screen/headless/script.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct KeyCase {
    const char* word;
    uint16_t code;
};

TEST(ScriptKeys, NamesAndNumbersGiveBiosCodes) {
    // Keys with a character give it in the low byte; the others give a scan code in the high byte.
    // Alt codes follow the place of the key and not the alphabet, so Q is 0x10 and A is 0x1E,
    // while Ctrl with a letter gives its number in the alphabet: X is 24. Upper and lower case are
    // treated alike.
    const KeyCase cases[] = {
        {"13", 13},
        {"0x1800", 0x1800},
        {"Enter", 13},
        {"esc", 27},
        {"Tab", 9},
        {"Backspace", 8},
        {"Up", 0x4800},
        {"Down", 0x5000},
        {"Left", 0x4B00},
        {"Right", 0x4D00},
        {"Home", 0x4700},
        {"End", 0x4F00},
        {"PgUp", 0x4900},
        {"PgDn", 0x5100},
        {"Ins", 0x5200},
        {"Del", 0x5300},
        {"F1", 0x3B00},
        {"F10", 0x4400},
        {"Alt+Q", 0x1000},
        {"Alt+P", 0x1900},
        {"Alt+a", 0x1E00},
        {"Alt+L", 0x2600},
        {"Alt+Z", 0x2C00},
        {"Alt+M", 0x3200},
        {"Alt+1", 0x7800},
        {"Alt+9", 0x8000},
        {"Alt+0", 0x8100},
        {"Ctrl+X", 24},
        {"Ctrl+Left", 0x7300},
        {"Ctrl+PgDn", 0x7600},
    };
    for (const KeyCase& c : cases) {
        uint16_t code = 0;
        EXPECT_TRUE(script_key_code(c.word, &code)) << c.word;
        EXPECT_EQ(code, c.code) << c.word;
    }
    // Among these, 0x10000 does not fit in 16 bits, and 12a and Enterx begin well but have a
    // character left over.
    for (const char* bad : {"F0", "F11", "Alt+", "Alt+#", "Enterx", "0x10000", "12a", ""}) {
        uint16_t code = 0;
        EXPECT_FALSE(script_key_code(bad, &code)) << bad;
    }
}

// Uses EXPECT because an ASSERT cannot return from a function with a result; after a failure the
// caller gets whatever was parsed.
Script parse_ok(const std::string& text) {
    Script script;
    std::string error;
    EXPECT_TRUE(script_parse(text, &script, &error)) << error;
    return script;
}

// What successive polls report: position change (or none) and buttons.
struct Poll {
    bool moves;
    int x, y;
    // When set, the frame leaves the buttons as they were.
    bool keeps;
    uint16_t buttons;
    // How many polls in a row this one frame answers.
    int polls;
};

// Leaves out the actions, so an index counts frames and not script steps.
std::vector<Poll> frames(const Script& script) {
    std::vector<Poll> out;
    for (const Step& s : script.steps)
        if (s.kind == StepKind::frame) out.push_back({s.moves, s.x, s.y, s.keeps_buttons, s.value, s.polls});
    return out;
}

TEST(ScriptParse, MouseCommandsBecomeFrames) {
    const Script script = parse_ok(
        "# a comment\n"
        "move 10 20   # trailing comment\n"
        "down R\n"
        "up\n"
        "click 5 6\n"
        "drag 0 0 8 4 R 2\n"
        "drag 0 0 4 4 3\n"
        "wait 7\n"
        "wait 0\n");
    const std::vector<Poll> f = frames(script);
    // In script order: move, down and up give 1 each, click 2, the drags their steps plus 2, and
    // wait 7 a single frame. wait 0 adds nothing.
    ASSERT_EQ(f.size(), 1u + 1 + 1 + 2 + 4 + 5 + 1);
    EXPECT_TRUE(f[0].moves && f[0].keeps && f[0].x == 10 && f[0].y == 20);
    EXPECT_TRUE(!f[1].moves && !f[1].keeps && f[1].buttons == 2);
    EXPECT_EQ(f[2].buttons, 0);
    EXPECT_TRUE(f[3].moves && f[3].x == 5 && f[3].buttons == 1);
    EXPECT_TRUE(!f[4].moves && f[4].buttons == 0);
    // drag: press at the start, two steps, release at the end
    EXPECT_TRUE(f[5].x == 0 && f[5].buttons == 2);
    // The first of two steps towards (8, 4) is halfway, at (4, 2).
    EXPECT_TRUE(f[6].x == 4 && f[6].y == 2 && f[6].buttons == 2);
    EXPECT_TRUE(f[7].x == 8 && f[7].y == 4 && f[7].buttons == 2);
    EXPECT_TRUE(f[8].x == 8 && f[8].y == 4 && f[8].buttons == 0);
    EXPECT_EQ(f[9].buttons, 1); // button left out before the step count
    EXPECT_TRUE(f[12].x == 4 && f[12].buttons == 1);
    EXPECT_EQ(f[13].buttons, 0);
    EXPECT_TRUE(f[14].keeps && f[14].polls == 7);
}

// The widest drags the language allows: every step lies on the way, in
// order, and the halfway step is the exact midpoint.
TEST(ScriptParse, DragsAcrossTheWholeRangeStayOnTheirWay) {
    struct Case {
        const char* line;
        int x1, y1, x2, y2, steps;
    };
    // The distance of 65535 times the step number passes the range of a signed 32-bit integer
    // after about 32768 steps, so a product that overflowed would send the drag backwards.
    const Case cases[] = {
        {"drag -32768 0 32767 0 100000", -32768, 0, 32767, 0, 100000},
        {"drag 32767 32767 -32768 -32768 R 1000000", 32767, 32767, -32768, -32768, 1000000},
    };
    for (const Case& c : cases) {
        const std::vector<Poll> f = frames(parse_ok(c.line));
        ASSERT_EQ(f.size(), static_cast<size_t>(c.steps) + 2) << c.line;
        const int dx = c.x2 > c.x1 ? 1 : -1, dy = c.y2 > c.y1 ? 1 : (c.y2 < c.y1 ? -1 : 0);
        for (size_t i = 1; i < f.size(); ++i) {
            // Multiplying by the direction lets one comparison serve drags to the right and to the
            // left; standing still is allowed.
            ASSERT_GE((f[i].x - f[i - 1].x) * dx, 0) << c.line << " step " << i;
            ASSERT_GE((f[i].y - f[i - 1].y) * (dy == 0 ? 1 : dy), 0) << c.line << " step " << i;
            if (dy == 0) {
                ASSERT_EQ(f[i].y, c.y1) << c.line << " step " << i;
            }
        }
        // Frame 0 is the press, so frame k is step k. For the first case the middle is -32768 +
        // 65535 / 2 = -1, with the half dropped.
        const Poll& half = f[static_cast<size_t>(c.steps / 2)];
        EXPECT_EQ(half.x, c.x1 + (c.x2 - c.x1) / 2) << c.line;
        EXPECT_EQ(f.back().x, c.x2) << c.line;
        // The last step already reaches the end, and the release repeats that position.
        EXPECT_EQ(f[f.size() - 2].x, c.x2) << c.line;
    }
}

TEST(ScriptParse, KeysShiftAndFilesAreActionsInOrder) {
    const Script script = parse_ok(
        "key Alt+F 13\ntype a #b\xC3\xA9\nshift 2\nsnap out.png\npalette p.txt\n"
        "signal term\nsignal HUP\nidle\n");
    const std::vector<Step>& s = script.steps;
    // type gives one step per character. The é is two bytes in the script but a single key, 0x82.
    ASSERT_EQ(s.size(), 2u + 5 + 1 + 1 + 1 + 2 + 1);
    EXPECT_EQ(s[0].value, 0x2100);
    EXPECT_EQ(s[1].value, 13);
    // type keeps the rest of the line, `#` included, as code page 437
    const uint16_t typed[] = {'a', ' ', '#', 'b', 0x82};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s[2 + i].kind, StepKind::push_key);
        EXPECT_EQ(s[2 + i].value, typed[i]);
    }
    EXPECT_TRUE(s[7].kind == StepKind::shift_flags && s[7].value == 2);
    EXPECT_TRUE(s[8].kind == StepKind::snap && s[8].path == "out.png");
    EXPECT_TRUE(s[9].kind == StepKind::palette && s[9].path == "p.txt");
    // Signal names are accepted in either case and stored as the system's own numbers.
    EXPECT_TRUE(s[10].kind == StepKind::signal && s[10].value == SIGTERM);
    EXPECT_TRUE(s[11].kind == StepKind::signal && s[11].value == SIGHUP);
    EXPECT_EQ(s[12].kind, StepKind::idle);
}

TEST(ScriptParse, WheelNotchesAndDroppedFilesAreActions) {
    const Script script = parse_ok("wheel 3\nwheel -2 1\ndrop /tmp/a b.pcx\n");
    const std::vector<Step>& s = script.steps;
    ASSERT_EQ(s.size(), 3u);
    // The first number is the vertical one, kept in y; the sideways number may be left out and is
    // then 0.
    EXPECT_TRUE(s[0].kind == StepKind::wheel && s[0].y == 3 && s[0].x == 0);
    EXPECT_TRUE(s[1].kind == StepKind::wheel && s[1].y == -2 && s[1].x == 1);
    // The path runs to the end of the line, spaces included.
    EXPECT_TRUE(s[2].kind == StepKind::drop && s[2].path == "/tmp/a b.pcx");
    for (const char* bad : {"wheel", "wheel 1 2 3", "wheel x", "wheel 101", "drop"}) {
        Script faulty;
        std::string error;
        EXPECT_FALSE(script_parse(std::string(bad) + "\n", &faulty, &error)) << bad;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.rfind("line 1:", 0), 0u) << error;
    }
}

TEST(ScriptParse, FaultsNameTheirLine) {
    const char* bad[] = {"jump 1 2",     "move 1",      "move 1 x",         "down M",  "click 1 2 L R",
                         "key Nope",     "shift 300",   "drag 1 2 3 4 L 0", "wait -1", "snap",
                         "move 70000 1", "signal KILL", "signal",           "idle 5"};
    for (const char* line : bad) {
        Script script;
        std::string error;
        EXPECT_FALSE(script_parse(std::string("move 1 1\n") + line + "\n", &script, &error)) << line;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

} // namespace

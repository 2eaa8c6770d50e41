// The help viewer on a resource file of small pages, driven by scripts:
// the buttons on the index, following links, "Previous", "Index", "Done",
// Esc and Enter, and pages that cannot be loaded.
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/support/temp_drive.h"
#include "tests/ui/help_entry.h"
#include "tests/ui/ui_fixture.h"
#include "ui/help_viewer.h"

namespace {

// Where the script presses: the buttons along y = 321 and the links, which
// stand on the second line of the text area (y = 50) from x = 24.
const std::string done = "click 40 328\n", previous = "click 112 328\n", index = "click 188 328\n";
const std::string first_link = "click 30 54\n", second_link = "click 70 54\n";

// Page 0 links to 1; page 1 to 2 and back to 0; page 2 to the missing 9.
struct PageSource {
    uint16_t id;
    std::vector<uint16_t> targets;
    const char* text;
};
const PageSource pages[] = {
    {0, {1}, "Index page\r|one|"},
    {1, {2, 0}, "Page one\r|two| |top|"},
    {2, {9}, "Page two\r|nine|"},
};

class HelpViewerTest : public UiTest {
protected:
    TempDrive drive;

    void make_resources(bool with_index = true) {
        const std::string file = drive.dos("HELP.RES");
        ASSERT_TRUE(res_create(file.c_str(), "help"));
        resource_file = res_open(file.c_str());
        ASSERT_NE(resource_file, 0);
        for (const PageSource& p : pages) {
            if (p.id == 0 && !with_index) continue;
            const std::vector<uint8_t> entry = help_entry(p.targets, p.text);
            ASSERT_TRUE(
                res_append(resource_file, "HELP", p.id, static_cast<uint16_t>(entry.size()), entry.data()));
        }
    }
    void TearDown() override {
        if (resource_file != 0) res_close(resource_file);
        resource_file = 0;
        UiTest::TearDown();
    }
    static std::string snap(const std::string& name) { return "wait 2\nsnap " + name + "\n"; }
    Picture shot(const char* name) const { return snapshot(std::string(name) + ".png"); }

    bool shows(const Picture& s, int x, int y, const char* text, uint8_t fg, uint8_t bg) const {
        const int n = static_cast<int>(std::strlen(text));
        return crop(s, x, y, x + 8 * n - 1, y + 7) == text_picture(text, fg, bg);
    }
    // The first line of the text area.
    bool on_page(const Picture& s, const char* title) const {
        return s.width == screen_width && shows(s, 24, 40, title, black, light_grey);
    }
    // "Previous" and "Index" drawn white when enabled, light grey when not.
    bool page_buttons_enabled(const Picture& s, bool enabled) const {
        const uint8_t label = enabled ? white : light_grey;
        return shows(s, 80, 325, "Previous", label, grey) && shows(s, 168, 325, "Index", label, grey);
    }
    // Runs the viewer with the script; the screen must come back as it was.
    void view(const std::string& script_text) {
        start(script_text);
        const Picture before = screen();
        help_viewer();
        EXPECT_TRUE(screen() == before);
    }
};

TEST_F(HelpViewerTest, TheIndexWindowAndItsInertButtons) {
    make_resources();
    view(snap(path("index.png")) + previous + index + "wait 1\nkey Esc\nwait 1\n" +
         "move 24 26\ndown\nwait 5\nup\nclick 300 200\n" + snap(path("after.png")) + "key Enter\n");
    const Picture s = shot("index");
    ASSERT_TRUE(on_page(s, "Index page"));
    EXPECT_TRUE(page_buttons_enabled(s, false));
    EXPECT_TRUE(shows(s, 24, 26, "Help", black, light_grey));
    EXPECT_TRUE(shows(s, 24, 325, "Done", white, grey));
    EXPECT_EQ(s.at(7, 15), black); // frame around (8, 16, 632, 344)
    EXPECT_EQ(s.at(633, 345), black);
    EXPECT_EQ(s.at(12, 36), grey); // the panel around the text area
    EXPECT_EQ(s.at(627, 311), white);
    EXPECT_EQ(s.at(30, 58), black); // the link's underline
    // Disabled "Previous" and "Index", Esc and a press off every control
    // (once, however long it is held) beep; a press in the text but on no
    // link does nothing.
    EXPECT_TRUE(on_page(shot("after"), "Index page"));
    EXPECT_EQ(beeps(), 4);
}

TEST_F(HelpViewerTest, LinksPreviousAndIndex) {
    make_resources();
    view(first_link + snap(path("one.png")) + first_link + snap(path("two.png")) + previous +
         snap(path("back.png")) + first_link + index + snap(path("index.png")) + first_link + "key Esc\n" +
         snap(path("esc.png")) + first_link + second_link + snap(path("top.png")) + first_link + done);
    const Picture one = shot("one");
    EXPECT_TRUE(on_page(one, "Page one"));
    EXPECT_TRUE(page_buttons_enabled(one, true));
    EXPECT_TRUE(on_page(shot("two"), "Page two"));
    // "Previous" goes back one step, to the page the link was on.
    EXPECT_TRUE(on_page(shot("back"), "Page one"));
    // "Index" from the second level goes straight to the index.
    const Picture top = shot("index");
    EXPECT_TRUE(on_page(top, "Index page"));
    EXPECT_TRUE(page_buttons_enabled(top, false));
    EXPECT_TRUE(on_page(shot("esc"), "Index page"));
    // A link back to page 0 opens it as a level of its own.
    const Picture linked_index = shot("top");
    EXPECT_TRUE(on_page(linked_index, "Index page"));
    EXPECT_TRUE(page_buttons_enabled(linked_index, false));
    // "Done" from a deeper level closed the viewer (view checked the screen).
    EXPECT_EQ(beeps(), 0);
}

TEST_F(HelpViewerTest, EnterClosesFromADeeperPage) {
    make_resources();
    view(first_link + first_link + snap(path("two.png")) + "key Enter\n");
    EXPECT_TRUE(on_page(shot("two"), "Page two"));
}

TEST_F(HelpViewerTest, AMissingPageLeavesTheViewerWhereItWas) {
    make_resources();
    view(first_link + first_link + first_link + snap(path("message.png")) + "key Enter\n" +
         snap(path("stayed.png")) + previous + snap(path("one.png")) + done);
    const Picture message = shot("message");
    ASSERT_EQ(message.width, screen_width);
    EXPECT_TRUE(shows(message, 104, 90, "Error allocating memory", black, light_grey));
    EXPECT_TRUE(on_page(shot("stayed"), "Page two"));
    EXPECT_TRUE(page_buttons_enabled(shot("stayed"), true));
    EXPECT_TRUE(on_page(shot("one"), "Page one"));
}

TEST_F(HelpViewerTest, WithoutAnIndexTheViewerClosesAfterTheMessage) {
    make_resources(false);
    view(snap(path("message.png")) + "key Enter\n");
    EXPECT_TRUE(shows(shot("message"), 104, 90, "Error allocating memory", black, light_grey));
}

TEST_F(HelpViewerTest, NoMemoryForTheWindowBeeps) {
    make_resources();
    start();
    const Picture before = screen();
    dos_set_memory_budget(1);
    help_viewer();
    EXPECT_TRUE(screen() == before);
    EXPECT_EQ(beeps(), 1);
}

} // namespace

// Help pages: checking the link records, the word-wrapped layout, the
// bottom of the area and the link rectangles.
#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/help_entry.h"
#include "tests/ui/ui_fixture.h"
#include "ui/help_page.h"

namespace {

// A 10-character area: a word of k goes on a line with `used` characters
// when used + k < 9.
constexpr Rect narrow = {100, 100, 180, 300};

class HelpPageTest : public UiTest {
protected:
    std::vector<uint8_t> data;
    HelpPage page{};

    void open(const std::vector<uint16_t>& targets, const std::string& text) {
        data = help_entry(targets, text);
        ASSERT_TRUE(help_page_open(page, data.data(), static_cast<uint16_t>(data.size())));
    }
    // The word at a column and line of the narrow area.
    bool shows(const Picture& s, int column, int line, const char* word) const {
        const int x = narrow.left + 8 + 8 * column, y = narrow.top + 10 * line;
        const int n = static_cast<int>(std::strlen(word));
        return crop(s, x, y, x + 8 * n - 1, y + 7) == text_picture(word, black, light_grey);
    }
};

TEST_F(HelpPageTest, LinkRecordsMustFitTheData) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool opens;
        uint16_t links;
    };
    std::vector<uint8_t> one_link(16, 0);
    one_link[0] = 1;
    const Case cases[] = {
        {{}, false, 0},      {{0}, false, 0},
        {{0, 0}, true, 0},   {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, 0}, // one byte short
        {one_link, true, 1}, {{0xFF, 0xFF, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = c.bytes;
        HelpPage p{};
        EXPECT_EQ(
            help_page_open(p, bytes.empty() ? nullptr : bytes.data(), static_cast<uint16_t>(bytes.size())),
            c.opens)
            << bytes.size();
        EXPECT_EQ(p.link_count, c.links);
    }
}

TEST_F(HelpPageTest, WordsWrapWholeAndLineEndsBreak) {
    struct Word {
        int column, line;
        const char* text;
    };
    struct Case {
        const char* text;
        std::vector<Word> words;
    };
    const Case cases[] = {
        {"aaaa bbbb cc", {{0, 0, "aaaa "}, {0, 1, "bbbb "}, {5, 1, "cc"}}},
        // Longer than the line: drawn all the same, on a line of its own.
        {"ab cccccccccccc d", {{0, 0, "ab "}, {0, 1, "cccccccccccc "}, {0, 2, "d"}}},
        {"a\r\rb", {{0, 0, "a"}, {0, 2, "b"}}},
        {"x   y", {{0, 0, "x   "}, {4, 0, "y"}}},
        {"a b c d ef", {{0, 0, "a b c d "}, {0, 1, "ef"}}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        open({}, c.text);
        EXPECT_TRUE(help_layout(page, narrow));
        const Picture s = screen();
        for (const Word& w : c.words) EXPECT_TRUE(shows(s, w.column, w.line, w.text)) << w.text;
    }
}

TEST_F(HelpPageTest, TextPastTheBottomIsLeftOut) {
    constexpr Rect low = {100, 100, 180, 128}; // lines at 100, 110 and 120
    start();
    struct Case {
        const char* text;
        bool whole;
    };
    for (const Case c : {Case{"1\r2\r3", true}, Case{"1\r2\r3\r", true}, Case{"1\r2\r3\r4", false},
                         Case{"1\r2\r3 4444444", false}}) {
        SCOPED_TRACE(c.text);
        const Picture before = screen();
        open({}, c.text);
        EXPECT_EQ(help_layout(page, low), c.whole);
        const Picture s = screen();
        EXPECT_TRUE(shows(s, 0, 2, "3"));
        EXPECT_TRUE(crop(s, 100, 129, 200, 140) == crop(before, 100, 129, 200, 140));
        EXPECT_EQ(s.at(150, 128), light_grey);
    }
}

TEST_F(HelpPageTest, PhrasesAreUnderlinedAndTheLastRecordIsShared) {
    start();
    open({7, 9}, "|aa| |bb| |cc|");
    help_layout(page, narrow);
    const Picture s = screen();
    // "aa " at column 0, "bb " at 3, "cc" at 6, each underlined for its length.
    EXPECT_TRUE(shows(s, 0, 0, "aa "));
    EXPECT_TRUE(shows(s, 6, 0, "cc"));
    for (const int x : {108, 131, 132, 155, 156, 172}) EXPECT_EQ(s.at(x, 108), black) << x;
    EXPECT_EQ(s.at(173, 108), light_grey);
    const Rect first = help_link_rect(page, 0), last = help_link_rect(page, 1);
    EXPECT_EQ((std::vector<int>{first.left, first.top, first.right, first.bottom}),
              (std::vector<int>{108, 100, 132, 108}));
    EXPECT_EQ((std::vector<int>{last.left, last.top, last.right, last.bottom}),
              (std::vector<int>{156, 100, 172, 108}));
    EXPECT_EQ(help_link_at(page, {110, 104}), 0);
    EXPECT_EQ(help_link_at(page, {140, 104}), -1); // "bb" lost its record to "cc"
    EXPECT_EQ(help_link_at(page, {160, 104}), 1);
    EXPECT_EQ(help_link_target(page, 0), 7);
    EXPECT_EQ(help_link_target(page, 1), 9);
}

TEST_F(HelpPageTest, PhrasesWithoutRecordsOrOutOfSightAreNotClickable) {
    constexpr Rect low = {100, 100, 180, 115};
    start();
    open({}, "|aa|");
    EXPECT_TRUE(help_layout(page, narrow));
    EXPECT_EQ(screen().at(108, 108), black);
    EXPECT_EQ(help_link_at(page, {110, 104}), -1);

    // A rectangle left in the record from the resource or an earlier layout
    // goes when its phrase is no longer drawn.
    open({3}, "x\rx\r|far|");
    for (int k = 8; k < 12; ++k) data[k] = 0x50;  // left and top 0x5050
    for (int k = 12; k < 16; ++k) data[k] = 0x60; // right and bottom 0x6060
    EXPECT_EQ(help_link_at(page, {0x5555, 0x5555}), 0);
    EXPECT_FALSE(help_layout(page, low));
    EXPECT_EQ(help_link_at(page, {0x5555, 0x5555}), -1);
}

} // namespace

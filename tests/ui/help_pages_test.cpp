// The help pages built into KSTV.RES: each one fits the viewer's text area,
// every link leads to a page and shows on its page, and every page can be
// reached from the index.
#include <set>
#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "tests/ui/ui_fixture.h"
#include "ui/help_page.h"

namespace {

constexpr Rect viewer_text_area = {16, 40, 624, 308};

class HelpPagesTest : public UiTest {
protected:
    DosHandle file = 0;
    void SetUp() override {
        UiTest::SetUp();
        std::string dos;
        ASSERT_TRUE(dos_path_from_host(KSTV_RESOURCES, &dos));
        file = res_open(dos.c_str());
        ASSERT_NE(file, 0);
    }
    void TearDown() override {
        if (file != 0) res_close(file);
        UiTest::TearDown();
    }
};

TEST_F(HelpPagesTest, EveryPageFitsAndLinksToPagesThatExist) {
    start();
    const uint16_t count = res_count(file, "HELP");
    ASSERT_GT(count, 1);
    std::set<uint32_t> ids, reached = {0};
    std::vector<std::pair<uint32_t, uint16_t>> links;
    for (uint16_t n = 0; n < count; ++n) {
        ResourceEntry entry{};
        ASSERT_TRUE(res_find_nth(file, "HELP", n, &entry));
        ids.insert(entry.id);
        SCOPED_TRACE(entry.id);
        uint16_t length = 0;
        auto* data = static_cast<uint8_t*>(res_load("HELP", entry.id, file, &length));
        HelpPage page{};
        ASSERT_TRUE(help_page_open(page, data, length));
        EXPECT_TRUE(help_layout(page, viewer_text_area));
        EXPECT_EQ(data[length - 1], help_end);
        for (uint16_t k = 0; k < page.link_count; ++k) {
            const Rect r = help_link_rect(page, k);
            EXPECT_GT(r.right, r.left) << "link " << k << " is not shown";
            links.emplace_back(entry.id, help_link_target(page, k));
        }
        dos_free(data);
    }
    EXPECT_TRUE(ids.count(0) == 1);
    for (const auto& [from, to] : links) EXPECT_TRUE(ids.count(to) == 1) << from << " -> " << to;
    // Pages reached from the index, following links until nothing changes.
    for (size_t before = 0; before != reached.size();) {
        before = reached.size();
        for (const auto& [from, to] : links)
            if (reached.count(from) != 0) reached.insert(to);
    }
    EXPECT_EQ(reached, ids);
}

// The page on menus explains the style that ships first, then the other one.
TEST_F(HelpPagesTest, MenusPageDescribesTheShippedDropDownStyleFirst) {
    ASSERT_EQ(config_block.menu_type, menu_type_drop_down);
    uint16_t length = 0;
    auto* data = static_cast<char*>(res_load("HELP", 2, file, &length));
    ASSERT_NE(data, nullptr);
    const std::string text(data, length);
    dos_free(data);
    ASSERT_NE(text.find("Menus and keys\r"), std::string::npos);
    const size_t drop_down = text.find("click a title to open its menu, then click an entry");
    const size_t pull_down = text.find("press on a title, hold the button and release on an entry");
    ASSERT_NE(drop_down, std::string::npos);
    ASSERT_NE(pull_down, std::string::npos);
    EXPECT_LT(drop_down, pull_down);
}

} // namespace

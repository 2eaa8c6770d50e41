#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "platform/dos_search.h"
#include "tests/platform/dos_temp_drive.h"

namespace {

class DosSearch : public DosTempDrive {
protected:
    void SetUp() override {
        DosTempDrive::SetUp();
        make_file("A.PCX", "12345");
        make_file("b.pcx");
        make_file("readme.txt");
        make_file("Long Name.pcx");
        make_file(".hidden");
        make_dir("SUB");
        make_file("SUB/x.pcx");
        make_dir(".cache");
    }

    static std::vector<std::string> names(const std::string& pattern, uint8_t attributes) {
        std::vector<std::string> found;
        DosFindData data{};
        for (bool more = dos_find_first(pattern.c_str(), attributes, &data); more;
             more = dos_find_next(&data))
            found.emplace_back(data.name);
        return found;
    }

    using Names = std::vector<std::string>;
};

TEST_F(DosSearch, AttributeMaskSelectsDirectoriesAndHiddenEntries) {
    EXPECT_EQ(names("T:\\*.*", 0), (Names{"A.PCX", "B.PCX", "LONGNA~1.PCX", "README.TXT"}));
    EXPECT_EQ(names("T:\\*.*", dos_attr_directory),
              (Names{"A.PCX", "B.PCX", "LONGNA~1.PCX", "README.TXT", "SUB"}));
    EXPECT_EQ(names("T:\\*.*", dos_attr_hidden),
              (Names{"A.PCX", "B.PCX", "HIDDEN~1", "LONGNA~1.PCX", "README.TXT"}));
    EXPECT_EQ(names("T:\\*.*", dos_attr_directory | dos_attr_hidden),
              (Names{"A.PCX", "B.PCX", "CACHE~1", "HIDDEN~1", "LONGNA~1.PCX", "README.TXT", "SUB"}));
}

TEST_F(DosSearch, DotEntriesComeFirstBelowARootOnly) {
    EXPECT_EQ(names("T:\\SUB\\*.*", dos_attr_directory), (Names{".", "..", "X.PCX"}));
    EXPECT_EQ(names("T:\\SUB\\*.*", 0), (Names{"X.PCX"}));
    EXPECT_EQ(names("T:\\SUB\\*.PCX", dos_attr_directory), (Names{"X.PCX"}));
    EXPECT_EQ(names("T:\\..\\*.*", dos_attr_directory).front(), "A.PCX");
}

TEST_F(DosSearch, PatternsRelativeToTheCurrentDirectory) {
    ASSERT_TRUE(dos_set_current_drive(drive_t));
    EXPECT_EQ(names("*.PCX", 0), (Names{"A.PCX", "B.PCX", "LONGNA~1.PCX"}));
    EXPECT_EQ(names("SUB\\*.*", 0), (Names{"X.PCX"}));
    ASSERT_TRUE(dos_change_directory("SUB"));
    EXPECT_EQ(names("T:*.*", 0), (Names{"X.PCX"}));
    EXPECT_EQ(names("..\\?.PCX", 0), (Names{"A.PCX", "B.PCX"}));
}

TEST_F(DosSearch, FailsWithoutMatchesOrDirectory) {
    DosFindData data{};
    EXPECT_FALSE(dos_find_first("T:\\*.BMP", 0, &data));
    EXPECT_FALSE(dos_find_first("T:\\NOWHERE\\*.*", 0, &data));
    EXPECT_FALSE(dos_find_first("T:\\A.PCX\\*.*", 0, &data));
    EXPECT_FALSE(dos_find_first("Q:\\*.*", 0, &data));
    EXPECT_FALSE(dos_find_first("T:\\", 0, &data));
    EXPECT_EQ(data.search_id, 0U);
}

TEST_F(DosSearch, ReportsSizeAttributeDateAndTime) {
    std::tm stamp{};
    stamp.tm_year = 93;
    stamp.tm_mon = 2;
    stamp.tm_mday = 7;
    stamp.tm_hour = 14;
    stamp.tm_min = 5;
    stamp.tm_isdst = -1;
    set_modified("A.PCX", mktime(&stamp));

    DosFindData data{};
    ASSERT_TRUE(dos_find_first("T:\\A.PCX", 0, &data));
    EXPECT_STREQ(data.name, "A.PCX");
    EXPECT_EQ(data.size, 5U);
    EXPECT_EQ(data.attribute & (dos_attr_directory | dos_attr_hidden), 0);
    EXPECT_EQ(data.date, (13 << 9) | (3 << 5) | 7);
    EXPECT_EQ(data.time, (14 << 11) | (5 << 5));

    ASSERT_TRUE(dos_find_first("T:\\SUB", dos_attr_directory, &data));
    EXPECT_EQ(data.attribute & dos_attr_directory, dos_attr_directory);
}

TEST_F(DosSearch, SizesBeyondFourGigabytesAreClamped) {
    std::filesystem::resize_file(host("A.PCX"), uint64_t{5} << 30); // sparse
    DosFindData data{};
    ASSERT_TRUE(dos_find_first("T:\\A.PCX", 0, &data));
    EXPECT_EQ(data.size, UINT32_MAX);
}

TEST_F(DosSearch, AFinishedSearchFreesItself) {
    DosFindData data{};
    ASSERT_TRUE(dos_find_first("T:\\README.TXT", 0, &data));
    EXPECT_EQ(data.search_id, 0U) << "the only match ends the search";
    EXPECT_FALSE(dos_find_next(&data));

    ASSERT_TRUE(dos_find_first("T:\\*.PCX", 0, &data));
    EXPECT_NE(data.search_id, 0U);
    ASSERT_TRUE(dos_find_next(&data));
    ASSERT_TRUE(dos_find_next(&data));
    EXPECT_EQ(data.search_id, 0U);
    EXPECT_FALSE(dos_find_next(&data));

    ASSERT_TRUE(dos_find_first("T:\\*.PCX", 0, &data));
    DosFindData copy = data;
    dos_find_close(&data);
    EXPECT_EQ(data.search_id, 0U);
    EXPECT_FALSE(dos_find_next(&copy)) << "a closed search is gone";
}

TEST_F(DosSearch, SearchesRunSideBySide) {
    DosFindData outer{};
    DosFindData inner{};
    ASSERT_TRUE(dos_find_first("T:\\*.PCX", 0, &outer));
    ASSERT_TRUE(dos_find_first("T:\\SUB\\*.*", 0, &inner));
    EXPECT_STREQ(inner.name, "X.PCX");
    ASSERT_TRUE(dos_find_next(&outer));
    EXPECT_STREQ(outer.name, "B.PCX");
    dos_find_close(&outer);
}

} // namespace

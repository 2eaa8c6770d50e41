#include "paint/brush_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "resources/resource_file.h"
#include "tests/support/temp_drive.h"

namespace {

class BrushFileTest : public ::testing::Test {
protected:
    TempDrive drive;
    std::string path = drive.dos("SET.BRS");

    static BrushSet edited() {
        BrushSet set = builtin_brush_set;
        brush_set_pixel(set.brushes[2], 15, 15, true);
        brush_update_extents(set.brushes[2]);
        return set;
    }

    // A resource file holding one entry of the type, id and length.
    void make_file(const char* type, uint32_t id, uint16_t length) {
        ASSERT_TRUE(res_create(path.c_str(), brush_file_description));
        const DosHandle handle = res_open(path.c_str());
        ASSERT_NE(handle, 0);
        const BrushSet set = edited();
        ASSERT_TRUE(res_append(handle, type, id, length, &set));
        res_close(handle);
    }
};

TEST_F(BrushFileTest, SavedSetLoadsBackAndNamesItself) {
    const BrushSet saved = edited();
    ASSERT_EQ(save_brush_file(path.c_str(), saved), 0);
    BrushSet loaded = builtin_brush_set;
    ASSERT_TRUE(load_brush_file(path.c_str(), loaded));
    EXPECT_EQ(std::memcmp(&loaded, &saved, brush_set_bytes), 0);

    const DosHandle handle = res_open(path.c_str());
    ASSERT_NE(handle, 0);
    EXPECT_EQ(res_count(handle, "BRSH"), 1);
    ResourceHeader header{};
    uint32_t at = 0;
    ASSERT_TRUE(dos_seek(handle, 0, dos_seek_start, &at));
    ASSERT_TRUE(res_read(&header, handle, sizeof header));
    EXPECT_STREQ(header.description, "Kestrane brush set");
    res_close(handle);
}

TEST_F(BrushFileTest, SavingAgainReplacesTheFile) {
    ASSERT_EQ(save_brush_file(path.c_str(), builtin_brush_set), 0);
    ASSERT_EQ(save_brush_file(path.c_str(), edited()), 0);
    BrushSet loaded = builtin_brush_set;
    ASSERT_TRUE(load_brush_file(path.c_str(), loaded));
    EXPECT_EQ(loaded.brushes[2].x_extent, 15);
}

TEST_F(BrushFileTest, FilesWithoutTheRightEntryLeaveTheSetAlone) {
    struct Case {
        const char* name;
        const char* type;
        uint32_t id;
        uint16_t length;
    };
    const Case cases[] = {
        {"another id", "BRSH", 1, brush_set_bytes},
        {"another type", "CMAP", 0, brush_set_bytes},
        {"short entry", "BRSH", 0, brush_set_bytes - 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_file(c.type, c.id, c.length);
        BrushSet set = builtin_brush_set;
        EXPECT_FALSE(load_brush_file(path.c_str(), set));
        EXPECT_EQ(std::memcmp(&set, &builtin_brush_set, brush_set_bytes), 0);
    }
    BrushSet set = builtin_brush_set;
    EXPECT_FALSE(load_brush_file(drive.dos("NONE.BRS").c_str(), set));
}

TEST_F(BrushFileTest, UnwritablePlaceIsAWriteError) {
    EXPECT_EQ(save_brush_file(drive.dos("NODIR\\SET.BRS").c_str(), builtin_brush_set),
              brush_file_write_error);
}

TEST_F(BrushFileTest, SavedNameTakesTheExtension) {
    struct Case {
        const char* chosen;
        const char* expected;
    };
    const Case cases[] = {
        {"T:\\BRUSHES.OLD", "T:\\BRUSHES.BRS"},
        {"T:\\BRUSHES", "T:\\BRUSHES.BRS"},
        {"T:\\DIR.X\\NAME", "T:\\DIR.X\\NAME.BRS"},
        {"NAME.", "NAME.BRS"},
    };
    for (const Case& c : cases) {
        char out[brush_path_size];
        ASSERT_TRUE(brush_file_path(c.chosen, "BRS", out, sizeof out));
        EXPECT_STREQ(out, c.expected);
    }
    char small[13]; // "T:\\BRUSH.BRS" and its NUL
    EXPECT_FALSE(brush_file_path("T:\\BRUSHES", "BRS", small, sizeof small));
    EXPECT_TRUE(brush_file_path("T:\\BRUSH", "BRS", small, sizeof small));
}

} // namespace

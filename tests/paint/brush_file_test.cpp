#include "paint/brush_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "resources/resource_file.h"
#include "tests/support/resource_files.h"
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
        const BrushSet set = edited();
        ASSERT_TRUE(make_resource_file(path.c_str(), brush_file_description, {{type, id, length, &set}}));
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
    EXPECT_EQ(resource_description(handle), "Kestrane brush set");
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

} // namespace

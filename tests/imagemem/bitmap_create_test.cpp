// Creation: the choice of memory, refusals that leave nothing allocated,
// and the layouts of the back ends.
#include <vector>

#include "imagemem/back_ends.h"
#include "memory_machine.h"
#include "row_pattern.h"

namespace {

using BitmapCreate = MemoryMachine;

struct Totals {
    uint32_t dos;
    uint32_t xms_kb;
    uint16_t ems_pages;
    bool operator==(const Totals&) const = default;
};

Totals totals() { return {dos_free_memory(), xms_free_kb(), ems_free_pages()}; }

TEST_F(BitmapCreate, SelectsTheBackEndByItsNumber) {
    const struct {
        uint16_t type;
        const char* name;
    } cases[] = {{0, "DOS"}, {1, "DOS"}, {2, "XMS"}, {3, "EMS"}, {4, "DOS"}, {0xFFFF, "DOS"}};
    for (const auto& c : cases) {
        select_back_end(c.type);
        EXPECT_STREQ(memory_back_end.name, c.name) << c.type;
    }
    use_memory(image_memory_ems);
    Bitmap* bitmap = bitmap_create(8, 8, 1, 0);
    ASSERT_NE(bitmap, nullptr);
    select_back_end(image_memory_dos);
    bitmap_release(bitmap);
    EXPECT_STREQ(memory_back_end.name, "EMS") << "release selects the configured memory again";
}

TEST_F(BitmapCreate, FillsTheRecord) {
    use_memory(image_memory_xms);
    Bitmap* bitmap = bitmap_create(300, 200, 4, 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 300);
    EXPECT_EQ(bitmap->height, 200);
    EXPECT_EQ(bitmap->depth, 4);
    EXPECT_EQ(bitmap->size, 60000u);
    EXPECT_EQ(fields(bitmap).dos_block, nullptr);
    EXPECT_NE(fields(bitmap).handle, no_memory_handle);
    bitmap_release(bitmap);
}

// Absent or exhausted memory: every creation fails, nothing stays
// allocated and no other memory is used instead.
TEST_F(BitmapCreate, FailsCleanlyWithoutTheMemory) {
    struct Case {
        const char* what;
        uint16_t image_memory;
        uint64_t xms_kb;
        uint64_t ems_pages;
        uint16_t width;
        uint16_t height;
    };
    const Case cases[] = {
        {"no XMS driver", image_memory_xms, 0, 100, 16, 16},
        {"no EMS device", image_memory_ems, 1000, 0, 16, 16},
        {"XMS too small", image_memory_xms, 16, 100, 64, 256}, // needs 17 KB
        {"EMS too small", image_memory_ems, 1000, 1, 8192, 3}, // needs 2 pages
        {"EMS too small for a wide row", image_memory_ems, 1000, 1, 16385, 1},
    };
    for (const Case& c : cases) {
        set_memory(c.xms_kb, c.ems_pages);
        use_memory(c.image_memory);
        const Totals before = totals();
        EXPECT_EQ(bitmap_create(c.width, c.height, 8, 0), nullptr) << c.what;
        EXPECT_EQ(totals(), before) << c.what;
    }
}

// Conventional memory runs short for the record itself or for a back end's
// part in DOS memory.
TEST_F(BitmapCreate, FailsCleanlyWithoutDosMemory) {
    struct Case {
        const char* what;
        uint16_t image_memory;
        uint64_t dos_free;
    };
    const Case cases[] = {
        {"DOS: no room for the record", image_memory_dos, sizeof(Bitmap) - 1},
        {"XMS: no room for the record", image_memory_xms, sizeof(Bitmap) - 1},
        {"EMS: no room for the record", image_memory_ems, sizeof(Bitmap) - 1},
        {"DOS: no room for the rows", image_memory_dos, sizeof(Bitmap) + 64 * 64},
        {"XMS: no room for the row buffer", image_memory_xms, sizeof(Bitmap) + 63},
        {"EMS: no room for the row table", image_memory_ems, sizeof(Bitmap) + 4 * 64 - 1},
    };
    for (const Case& c : cases) {
        use_memory(c.image_memory);
        leave_dos_free(c.dos_free);
        const Totals before = totals();
        EXPECT_EQ(bitmap_create(64, 64, 8, 0), nullptr) << c.what;
        EXPECT_EQ(totals(), before) << c.what;
    }
}

TEST_F(BitmapCreate, DosObjectNeedsMoreThanSizeExtraAndReserveFree) {
    use_memory(image_memory_dos);
    config_block.dos_reserve_kb = 12;
    const uint32_t size = 100 * 50;
    const uint32_t extra = 777;
    const uint64_t limit = size + extra + 12 * 1024;

    leave_dos_free(sizeof(Bitmap) + limit);
    EXPECT_EQ(bitmap_create(100, 50, 8, extra), nullptr) << "exactly the limit is refused";
    EXPECT_EQ(dos_free_memory(), sizeof(Bitmap) + limit);

    leave_dos_free(sizeof(Bitmap) + limit + 1);
    Bitmap* bitmap = bitmap_create(100, 50, 8, extra);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(dos_free_memory(), limit + 1 - size);
    bitmap_release(bitmap);

    dos_set_memory_budget(UINT32_MAX);
    EXPECT_EQ(bitmap_create(100, 50, 8, UINT32_MAX - 1000), nullptr) << "a sum past 32 bits";
}

TEST_F(BitmapCreate, OnlyDosObjectsHeedExtraAndReserve) {
    config_block.dos_reserve_kb = 0xFFFF;
    for (const uint16_t memory : {image_memory_xms, image_memory_ems}) {
        use_memory(memory);
        leave_dos_free(sizeof(Bitmap) + 4096);
        Bitmap* bitmap = bitmap_create(64, 64, 8, 1000000);
        EXPECT_NE(bitmap, nullptr) << memory;
        bitmap_release(bitmap);
    }
}

TEST_F(BitmapCreate, XmsBlockHasOneStridePerRow) {
    use_memory(image_memory_xms);
    const struct {
        uint16_t width;
        uint32_t stride;
    } cases[] = {{1, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}, {32760, 32768}};
    for (const auto& c : cases) {
        const uint16_t height = 64;
        const uint32_t before = xms_free_kb();
        Bitmap* bitmap = bitmap_create(c.width, height, 8, 0);
        ASSERT_NE(bitmap, nullptr) << c.width;
        EXPECT_EQ(before - xms_free_kb(), c.stride * height / 1024 + 1) << c.width;
        bitmap_put_row(row_pattern(c.width, 5).data(), 5, bitmap);

        // Row 5 lies at 5 x stride of the block, whatever the row buffer holds.
        std::vector<uint8_t> stored(c.width + 1);
        XmsMoveRecord record{};
        record.length = (c.width + 1) & ~1u;
        record.source_handle = fields(bitmap).handle;
        record.source.offset = 5 * c.stride;
        record.destination.conventional = stored.data();
        XmsRegisters registers;
        registers.eax = 0x0B00;
        registers.move = &record;
        xms_call(registers);
        ASSERT_EQ(registers.eax, 1u);
        stored.resize(c.width);
        EXPECT_EQ(stored, row_pattern(c.width, 5)) << c.width;
        bitmap_release(bitmap);
    }
}

// The 16-bit free count reads as negative from 32 MB on, and blocks of
// 64 MB and more need the 32-bit functions.
TEST_F(BitmapCreate, XmsObjectsNeedingLargeBlocks) {
    use_memory(image_memory_xms);
    const struct {
        uint64_t total_kb;
        uint16_t width;
        uint16_t height;
    } cases[] = {{40000, 1024, 1024}, {70000, 8192, 8192}, {1100000, 32760, 32760}};
    for (const auto& c : cases) {
        set_memory(c.total_kb, default_ems_pages);
        Bitmap* bitmap = bitmap_create(c.width, c.height, 8, 0);
        ASSERT_NE(bitmap, nullptr) << c.total_kb;
        const int32_t last = c.height - 1;
        bitmap_put_row(row_pattern(c.width, last).data(), last, bitmap);
        const uint8_t* row = bitmap_get_row(last, bitmap);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(row, row + c.width), row_pattern(c.width, last));
        bitmap_release(bitmap);
    }
}

TEST_F(BitmapCreate, EmsPacksRowsIntoPages) {
    use_memory(image_memory_ems);
    struct Case {
        uint16_t width;
        uint16_t height;
        std::vector<EmsRowPlace> rows;
        uint16_t pages;
    };
    const Case cases[] = {
        {8192, 3, {{0, 0}, {8192, 0}, {0, 1}}, 2},
        {8192, 4, {{0, 0}, {8192, 0}, {0, 1}, {8192, 1}}, 3},
        {5000, 4, {{0, 0}, {5000, 0}, {10000, 0}, {0, 1}}, 2},
        {16384, 2, {{0, 0}, {0, 1}}, 3},
        {16385, 3, {{0, 0}, {0, 2}, {0, 4}}, 6},
        {32760, 2, {{0, 0}, {0, 2}}, 4},
        {49153, 2, {{0, 0}, {0, 4}}, 8},
    };
    for (const Case& c : cases) {
        const uint16_t before = ems_free_pages();
        Bitmap* bitmap = bitmap_create(c.width, c.height, 8, 0);
        ASSERT_NE(bitmap, nullptr) << c.width << " x " << c.height;
        EXPECT_EQ(before - ems_free_pages(), c.pages) << c.width << " x " << c.height;
        for (uint16_t y = 0; y < c.height; ++y) {
            EXPECT_EQ(fields(bitmap).ems_rows[y].offset, c.rows[y].offset) << c.width << ", row " << y;
            EXPECT_EQ(fields(bitmap).ems_rows[y].page, c.rows[y].page) << c.width << ", row " << y;
        }
        bitmap_release(bitmap);
    }
}

TEST_F(BitmapCreate, EmsRefusesPageCountsPast16Bits) {
    use_memory(image_memory_ems);
    set_memory(default_xms_kb, 0xFFFF);
    const struct {
        uint16_t width;
        uint16_t height;
    } too_many[] = {{8193, 65535}, {16385, 32768}, {65535, 16384}};
    for (const auto& c : too_many) {
        EXPECT_EQ(bitmap_create(c.width, c.height, 8, 0), nullptr) << c.width << " x " << c.height;
        EXPECT_EQ(ems_free_pages(), 0xFFFF);
    }
    Bitmap* largest = bitmap_create(16385, 32767, 8, 0);
    EXPECT_NE(largest, nullptr) << "65534 pages";
    bitmap_release(largest);
}

} // namespace

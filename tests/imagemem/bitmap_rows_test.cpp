// Row access of each back end: round trips, rows outside the object and
// the life of row pointers.
#include <cstring>
#include <vector>

#include "imagemem/back_ends.h"
#include "memory_machine.h"
#include "row_pattern.h"

namespace {

struct Shape {
    uint16_t width;
    uint16_t height;
};

class BitmapRows : public MemoryMachine, public ::testing::WithParamInterface<uint16_t> {
protected:
    void SetUp() override {
        MemoryMachine::SetUp();
        use_memory(GetParam());
    }
};

// Widths around word, paragraph and EMS page edges.
constexpr Shape shapes[] = {{1, 3},     {7, 5},     {8, 4},     {9, 4},     {15, 3},    {16, 3},
                            {17, 9},    {31, 3},    {32, 3},    {33, 3},    {640, 480}, {8192, 5},
                            {16383, 3}, {16384, 3}, {16385, 3}, {32760, 3}, {49153, 2}, {65535, 2}};

TEST_P(BitmapRows, EveryRowReadsBackAsWritten) {
    for (const Shape shape : shapes) {
        Bitmap* bitmap = bitmap_create(shape.width, shape.height, 8, 0);
        ASSERT_NE(bitmap, nullptr) << shape.width << " x " << shape.height;
        EXPECT_EQ(bitmap->back_end, GetParam());
        EXPECT_EQ(bitmap->size, uint32_t{shape.width} * shape.height);
        for (int32_t y = 0; y < shape.height; ++y)
            EXPECT_TRUE(bitmap_put_row(row_pattern(shape.width, y).data(), y, bitmap));
        for (int32_t y = 0; y < shape.height; ++y) {
            const uint8_t* row = bitmap_get_row(y, bitmap);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(std::vector<uint8_t>(row, row + shape.width), row_pattern(shape.width, y))
                << shape.width << " x " << shape.height << ", row " << y;
        }
        EXPECT_EQ(bitmap_release(bitmap), nullptr);
    }
}

TEST_P(BitmapRows, TheDriverTableReachesTheSameRows) {
    Bitmap* bitmap = bitmap_create(40, 6, 4, 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_STREQ(memory_back_end.name, GetParam() == image_memory_dos   ? "DOS"
                                       : GetParam() == image_memory_xms ? "XMS"
                                                                        : "EMS");
    memory_back_end.write_row(row_pattern(40, 9).data(), 2, bitmap);
    const uint8_t* row = bitmap_get_row(2, bitmap);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 40), row_pattern(40, 9));
    const uint8_t* again = memory_back_end.read_row(2, bitmap);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(again, again + 40), row_pattern(40, 9));
    bitmap_release(bitmap);
}

TEST_P(BitmapRows, PutOutsideTheRowsChangesNothing) {
    const uint16_t width = 24;
    const uint16_t height = 4;
    Bitmap* bitmap = bitmap_create(width, height, 8, 0);
    ASSERT_NE(bitmap, nullptr);
    for (int32_t y = 0; y < height; ++y) bitmap_put_row(row_pattern(width, y).data(), y, bitmap);
    const std::vector<uint8_t> stray(width, 0xEE);
    for (const int32_t y : {-1, int32_t{height}, int32_t{-32768}, int32_t{65535}})
        EXPECT_TRUE(bitmap_put_row(stray.data(), y, bitmap)) << y;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = bitmap_get_row(y, bitmap);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(row, row + width), row_pattern(width, y)) << y;
    }
    bitmap_release(bitmap);
}

TEST_P(BitmapRows, ReleaseFreesEverythingItsCreationTook) {
    leave_dos_free(16 << 20);
    const uint32_t dos_before = dos_free_memory();
    const uint32_t xms_before = xms_free_kb();
    const uint16_t ems_before = ems_free_pages();
    Bitmap* bitmap = bitmap_create(1000, 300, 8, 0);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_LT(dos_free_memory(), dos_before);
    EXPECT_EQ(bitmap_release(bitmap), nullptr);
    EXPECT_EQ(dos_free_memory(), dos_before);
    EXPECT_EQ(xms_free_kb(), xms_before);
    EXPECT_EQ(ems_free_pages(), ems_before);
}

INSTANTIATE_TEST_SUITE_P(EachBackEnd, BitmapRows,
                         ::testing::Values(image_memory_dos, image_memory_xms, image_memory_ems),
                         memory_case_name);

using BitmapRowPointers = MemoryMachine;

TEST_F(BitmapRowPointers, ReleaseOfNoneReturnsNone) {
    const uint32_t before = dos_free_memory();
    EXPECT_EQ(bitmap_release(nullptr), nullptr);
    EXPECT_EQ(dos_free_memory(), before);
}

TEST_F(BitmapRowPointers, XmsRowStaysInTheRowBufferUntilTheNextRead) {
    use_memory(image_memory_xms);
    Bitmap* bitmap = bitmap_create(17, 3, 8, 0);
    ASSERT_NE(bitmap, nullptr);
    for (int32_t y = 0; y < 3; ++y) bitmap_put_row(row_pattern(17, y).data(), y, bitmap);
    const uint8_t* first = bitmap_get_row(0, bitmap);
    ASSERT_EQ(first, fields(bitmap).xms_row_buffer);
    bitmap_put_row(row_pattern(17, 7).data(), 1, bitmap);
    EXPECT_EQ(std::vector<uint8_t>(first, first + 17), row_pattern(17, 0)) << "writes leave the buffer alone";
    EXPECT_EQ(bitmap_get_row(2, bitmap), first);
    EXPECT_EQ(std::vector<uint8_t>(first, first + 17), row_pattern(17, 2));
    bitmap_release(bitmap);
}

TEST_F(BitmapRowPointers, EmsRowLiesInTheFrameUntilAnyEmsAccess) {
    use_memory(image_memory_ems);
    Bitmap* one = bitmap_create(100, 2, 8, 0);
    Bitmap* other = bitmap_create(100, 2, 8, 0);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(other, nullptr);
    bitmap_put_row(row_pattern(100, 1).data(), 1, one);
    bitmap_put_row(row_pattern(100, 5).data(), 1, other);
    const uint8_t* row = bitmap_get_row(1, one);
    ASSERT_EQ(row, ems_frame_address(fields(one).ems_frame_segment) + 100);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 100), row_pattern(100, 1));
    EXPECT_EQ(bitmap_get_row(1, other), row);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 100), row_pattern(100, 5)) << "the frame now shows the other";
    bitmap_release(one);
    bitmap_release(other);
}

TEST_F(BitmapRowPointers, DosRowsStayValidAndContiguous) {
    use_memory(image_memory_dos);
    Bitmap* bitmap = bitmap_create(30, 4, 8, 0);
    ASSERT_NE(bitmap, nullptr);
    uint8_t* first = bitmap_get_row(0, bitmap);
    for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(bitmap_get_row(y, bitmap), first + y * 30);
    bitmap_put_row(row_pattern(30, 3).data(), 3, bitmap);
    EXPECT_EQ(std::memcmp(first + 90, row_pattern(30, 3).data(), 30), 0);
    bitmap_release(bitmap);
}

} // namespace

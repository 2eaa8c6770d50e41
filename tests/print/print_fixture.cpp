#include "tests/print/print_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "imagemem/bitmap.h"
#include "document/document.h"
#include "print/printer_port.h"
#include "resources/config_block.h"
#include "tests/support/host_bytes.h"

std::vector<uint32_t> PrintTest::pauses;

namespace {

void record_pause(uint32_t milliseconds) { PrintTest::pauses.push_back(milliseconds); }

} // namespace

void PrintTest::SetUp() {
    CommandTest::SetUp();
    setenv("KSTV_LPT1", drive.host("LPT1.PRN").c_str(), 1);
    config_block.printer_port = 0;
    pauses.clear();
    set_print_delay(record_pause);
}

void PrintTest::TearDown() {
    set_print_delay(nullptr);
    unsetenv("KSTV_LPT1");
    CommandTest::TearDown();
}

void PrintTest::make_picture(uint16_t width, uint16_t height, uint16_t depth,
                             const std::function<uint8_t(int x, int y)>& pixel) {
    picture = bitmap_create(width, height, depth, 0);
    ASSERT_NE(picture, nullptr);
    std::vector<uint8_t> row(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) row[x] = pixel(x, y);
        bitmap_put_row(row.data(), y, picture);
    }
    app_state.picture_open = 0xFF;
}

void PrintTest::next_job() {
    picture = bitmap_release(picture);
    std::filesystem::remove(drive.host("LPT1.PRN"));
    pauses.clear();
}

std::string PrintTest::printed() const { return read_host_file(drive.host("LPT1.PRN")); }

std::string bytes(std::initializer_list<uint8_t> values) { return std::string(values.begin(), values.end()); }

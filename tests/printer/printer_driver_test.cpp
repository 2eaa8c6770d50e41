// The program's side of printer drivers: the jobs it hands a driver (with a
// recording driver table), the mode names it reads from the image, and the
// loading of the first "PDRV" entry of the resource file.
#include "print/printer_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "print/print_dither.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/support/host_bytes.h"
#include "tests/support/resource_files.h"
#include "tests/support/temp_drive.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An image of the given band size, output kind and name, with a mode list
// when modes are given.
Bytes make_image(uint16_t lines, int16_t kind, const std::string& name,
                 const std::vector<std::string>& modes = {}, uint16_t max_dots = 0) {
    // The zero fill carries meaning: mode_list stays 0 when no modes are given, and the zero byte
    // after the last mode entry is what ends the list.
    Bytes image(KSTV_PRINTER_DRIVER_HEADER_SIZE, 0);
    auto* fields = reinterpret_cast<KstvPrinterImage*>(image.data());
    fields->lines_per_band = lines;
    fields->output_kind = kind;
    fields->max_dots = max_dots;
    // The extra byte copies the terminator, so the name is a complete C string and the mode list
    // can start right behind it.
    std::memcpy(fields->name, name.c_str(), name.size() + 1);
    if (!modes.empty()) {
        // An offset from the start of the image, not a pointer, because that is how mode_list
        // refers to the list.
        size_t at = offsetof(KstvPrinterImage, name) + name.size() + 1;
        fields->mode_list = static_cast<uint16_t>(at);
        for (const std::string& mode : modes) {
            // An entry takes a leading byte, the name and a terminator. The first one that would
            // not fit ends the loop, so the copy stays inside the image.
            if (at + mode.size() + 2 > image.size()) break;
            // A nonzero byte in front of a name says that an entry follows; zero in this place
            // ends the list. "First" therefore takes 1 + 5 + 1 = 7 bytes.
            image[at] = 1;
            std::memcpy(&image[at + 1], mode.c_str(), mode.size() + 1);
            at += mode.size() + 2;
        }
    }
    return image;
}

// What the recording driver was handed.
struct Recording {
    // The entry points by name in the order they were called, so a test can check the sequence as
    // well as the counts.
    std::vector<std::string> calls;
    uint16_t width, height, bytes_per_row, depth, mode;
    uint16_t printer_port; // from the job settings, 0xFFFF without any
    std::string options, finish_text;
    uint16_t finish_count;
    // output_band passes a pointer without a length, so a test must set this before its first row.
    // Too large a value would make record_band read past the job's buffer.
    size_t band_size; // bytes of one band or RGB row, set by the test
    std::vector<Bytes> bands;
};
// The driver entry points take no context argument, so the recorders have to share one global;
// SetUp clears it between tests.
Recording recording;

// Copies everything it is handed. Settings may be null and are then recorded as port 0xFFFF, but
// options must be a string because it is assigned without a check.
void record_begin(uint16_t width, uint16_t height, uint16_t bytes_per_row,
                  const KstvPrinterJobSettings* settings, const char* options, uint16_t depth,
                  uint16_t mode) {
    recording.calls.push_back("begin");
    recording.width = width, recording.height = height, recording.bytes_per_row = bytes_per_row;
    recording.printer_port = settings != nullptr ? settings->printer_port : 0xFFFF;
    recording.options = options, recording.depth = depth;
    recording.mode = mode;
}
void record_band(const uint8_t* data) {
    recording.calls.push_back("band");
    // The bytes are copied because the tests compare bands after driver_job_end, when the job no
    // longer has its buffer.
    recording.bands.emplace_back(data, data + recording.band_size);
}
void record_end() { recording.calls.push_back("end"); }
void record_finish(const char* text, uint16_t count) {
    recording.calls.push_back("finish");
    recording.finish_text = text, recording.finish_count = count;
}

class DriverJobTest : public ::testing::Test {
protected:
    // Also puts band_size back to 0, so a test that forgets to set it records empty bands.
    void SetUp() override { recording = Recording{}; }
    // Runs after each test, so the small budget one test sets does not starve the next.
    void TearDown() override { dos_set_memory_budget(0); }

    // A recording driver with the given image.
    PrinterDriver& driver(Bytes image) {
        // The image moves into the fixture first because driver_ keeps pointers into it. A second
        // call in the same test replaces both and leaves older image pointers stale.
        image_ = std::move(image);
        // The same bytes are given twice, raw and as the header structure, followed by the
        // recorders in the order of the table.
        driver_ = {image_.data(), reinterpret_cast<const KstvPrinterImage*>(image_.data()),
                   nullptr,       record_begin,
                   record_band,   record_end,
                   record_finish};
        return driver_;
    }
    // Describes a picture by its measures alone. No pixels are attached, since the tests hand each
    // row to driver_job_row themselves.
    static Bitmap picture(uint16_t width, uint16_t height, uint16_t depth) {
        Bitmap bitmap{};
        bitmap.width = width, bitmap.height = height, bitmap.depth = depth;
        return bitmap;
    }

    ConfigBlock config_{};
    uint8_t palette_[768] = {};
    // Left uninitialised: a test that passes it to driver_job_row must fill it first, and the
    // others pass null.
    uint8_t tone_[256];
    Bytes image_;
    PrinterDriver driver_{};
};

// Whether bit x of a packed row is set (white).
bool white_bit(const Bytes& band, size_t row_offset, uint16_t x) {
    // Bit 7 is the leftmost pixel of a byte. For x = 10 this reads byte 1 with the mask 0x80 >> 2
    // = 0x20.
    return (band[row_offset + x / 8] & (0x80u >> (x % 8))) != 0;
}

// Follows a whole job through the recorders: 20 rows fill two bands of eight and half of a third,
// which driver_job_end must still send because the picture is complete.
TEST_F(DriverJobTest, TwentyRowsInBandsOfEightGiveThreeBandsTheLastPaddedWhite) {
    const PrinterDriver& d = driver(make_image(8, KSTV_PRINTER_OUTPUT_PACKED, "Needle"));
    const Bitmap one_bit = picture(10, 20, 1);
    // Ten pixels round up to 2 bytes, so a band is 16 bytes.
    recording.band_size = 8 * 2;
    DriverJob job{};
    config_.printer_port = 2;
    // Type 8 is the first one that belongs to a driver, and it arrives at begin_job as mode 0.
    ASSERT_EQ(driver_job_start(&job, &d, &one_bit, 8, &config_, palette_), 0);
    // A diagonal pattern differs between neighbouring rows and columns, so a shifted or swapped
    // pixel shows up.
    const auto ink = [](uint16_t x, uint16_t y) { return (x + y) % 3 == 0; };
    for (uint16_t y = 0; y < 20; ++y) {
        uint8_t row[10];
        // Rows go in unpacked, one byte a pixel, with 0 for ink and 1 for white.
        for (uint16_t x = 0; x < 10; ++x) row[x] = ink(x, y) ? 0 : 1;
        driver_job_row(&job, row, y, nullptr);
    }
    driver_job_end(&job);

    // The third band comes from driver_job_end, and finish_job must run before end_job.
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"begin", "band", "band", "band", "finish", "end"}));
    EXPECT_EQ(recording.width, 10);
    EXPECT_EQ(recording.height, 20);
    EXPECT_EQ(recording.bytes_per_row, 2);
    EXPECT_EQ(recording.printer_port, 2);
    EXPECT_EQ(recording.options, "");
    EXPECT_EQ(recording.depth, 1);
    EXPECT_EQ(recording.mode, 0);
    EXPECT_EQ(recording.finish_text, " ");
    EXPECT_EQ(recording.finish_count, 1);
    ASSERT_EQ(recording.bands.size(), 3u);
    // Runs beyond the 10 x 20 picture to the full 16 x 24 dots sent, so the padding bits and the
    // four padding rows are checked too.
    for (uint16_t y = 0; y < 24; ++y) {
        const Bytes& band = recording.bands[y / 8];
        for (uint16_t x = 0; x < 16; ++x) {
            const bool white = y >= 20 || x >= 10 || !ink(x, y);
            EXPECT_EQ(white_bit(band, (y % 8) * 2u, x), white) << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(job.buffer, nullptr);
}

// The 12-dot limit whitens the rest of a row but does not shorten it: 20 pixels still take 3
// bytes, so the second row starts at offset 3.
TEST_F(DriverJobTest, DitheredRowsAreCutAtTheMaximumDotsAndWhiteAfterIt) {
    const PrinterDriver& d = driver(make_image(2, KSTV_PRINTER_OUTPUT_PACKED, "Dots", {}, 12));
    const Bitmap deep = picture(20, 2, 8);
    // An identity table leaves the grey level as computed, so the expected dots depend on the
    // dither alone.
    for (int i = 0; i < 256; ++i) tone_[i] = static_cast<uint8_t>(i);
    palette_[3] = palette_[4] = palette_[5] = 128; // index 1: grey
    recording.band_size = 2 * 3;
    DriverJob job{};
    ASSERT_EQ(driver_job_start(&job, &d, &deep, 8, &config_, palette_), 0);
    const uint8_t black[20] = {};
    uint8_t grey[20];
    std::memset(grey, 1, sizeof grey);
    driver_job_row(&job, black, 0, tone_);
    driver_job_row(&job, grey, 1, tone_);
    driver_job_end(&job);

    ASSERT_EQ(recording.bands.size(), 1u);
    // Each weighted part is truncated before the sum: 38 + 75 + 14 = 127, not 128. Rounding once
    // at the end would pick another level.
    const uint8_t grey_level = tone_[128 * 30 / 100 + 128 * 59 / 100 + 128 * 11 / 100];
    for (uint16_t x = 0; x < 24; ++x) {
        EXPECT_EQ(white_bit(recording.bands[0], 0, x), x >= 12) << "black row, x " << x;
        // The second argument is the row of the picture, here 1, since the dither pattern depends
        // on both coordinates.
        EXPECT_EQ(white_bit(recording.bands[0], 3, x), x >= 12 || dithered_light(x, 1, grey_level))
            << "grey row, x " << x;
    }
}

// An RGB driver gets one output_band call a row, whatever lines_per_band says: with 4 lines in the
// image, two rows still make two calls.
TEST_F(DriverJobTest, RgbDriverGetsEveryRowFromThePalette) {
    const PrinterDriver& d = driver(make_image(4, KSTV_PRINTER_OUTPUT_RGB, "Colour", {"A", "B"}));
    const Bitmap deep = picture(3, 2, 4);
    // The products wrap at 256, which gives the palette indexes used below distinct colours: index
    // 1 is 21, 28, 35.
    for (int i = 0; i < 768; ++i) palette_[i] = static_cast<uint8_t>(i * 7);
    // Three pixels of three bytes each.
    recording.band_size = 9;
    DriverJob job{};
    ASSERT_EQ(driver_job_start(&job, &d, &deep, 9, &config_, palette_), 0);
    const uint8_t rows[2][3] = {{0, 5, 15}, {2, 2, 9}};
    driver_job_row(&job, rows[0], 0, nullptr);
    driver_job_row(&job, rows[1], 1, nullptr);
    driver_job_end(&job);

    // The value passed to begin_job is 3 even though each row delivers 9 bytes.
    EXPECT_EQ(recording.bytes_per_row, 3);
    // Type 9 is the second driver type, so its mode number is 9 - 8 = 1.
    EXPECT_EQ(recording.mode, 1);
    ASSERT_EQ(recording.bands.size(), 2u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(recording.bands[y][3 * x + c], palette_[3 * rows[y][x] + c]);
}

// Depth decides before the output kind does: a 1-bit picture is packed even for a driver that
// takes RGB, and the palette plays no part.
TEST_F(DriverJobTest, OneBitPictureOnAnRgbDriverIsSentAsPackedBands) {
    const PrinterDriver& d = driver(make_image(1, KSTV_PRINTER_OUTPUT_RGB, "Colour"));
    const Bitmap one_bit = picture(9, 1, 1);
    recording.band_size = 2;
    DriverJob job{};
    ASSERT_EQ(driver_job_start(&job, &d, &one_bit, 8, &config_, palette_), 0);
    const uint8_t row[9] = {1, 0, 1, 1, 1, 1, 1, 1, 0};
    driver_job_row(&job, row, 0, nullptr);
    driver_job_end(&job);

    EXPECT_EQ(recording.bytes_per_row, 2);
    ASSERT_EQ(recording.bands.size(), 1u);
    // The first eight pixels, 1 0 1 1 1 1 1 1, pack to 0xBF. The ninth is ink, and seven white
    // padding bits after it make 0x7F.
    EXPECT_EQ(recording.bands[0], (Bytes{0xBF, 0x7F}));
}

// Stops after 11 of 20 rows. Row 7 completes the first band; rows 8 to 10 wait in the buffer and
// are dropped, because the picture was not finished. The driver still gets finish_job and end_job,
// so it can close its job.
TEST_F(DriverJobTest, CancelledJobEndsWithoutTheUnfilledBand) {
    const PrinterDriver& d = driver(make_image(8, KSTV_PRINTER_OUTPUT_PACKED, "Needle"));
    const Bitmap one_bit = picture(8, 20, 1);
    recording.band_size = 8;
    DriverJob job{};
    ASSERT_EQ(driver_job_start(&job, &d, &one_bit, 8, &config_, palette_), 0);
    const uint8_t row[8] = {};
    for (uint16_t y = 0; y < 11; ++y) driver_job_row(&job, row, y, nullptr);
    driver_job_end(&job);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"begin", "band", "finish", "end"}));
}

// Valid types run from 8 to 8 plus the number of modes, less one. Without a driver none is valid,
// and with two modes only 8 and 9 are, so 10 and 3 both give error 12.
TEST_F(DriverJobTest, TypeThatNoLoadedDriverServesIsBadDriver) {
    const Bitmap one_bit = picture(8, 1, 1);
    DriverJob job{};
    EXPECT_EQ(driver_job_start(&job, nullptr, &one_bit, 8, &config_, palette_), 12);
    const PrinterDriver& d = driver(make_image(1, KSTV_PRINTER_OUTPUT_PACKED, "Two", {"A", "B"}));
    EXPECT_EQ(driver_job_start(&job, &d, &one_bit, 10, &config_, palette_), 12);
    EXPECT_EQ(driver_job_start(&job, &d, &one_bit, 3, &config_, palette_), 12);
    // A refused job must not reach the driver, which would otherwise be left with a job begun and
    // never ended.
    EXPECT_TRUE(recording.calls.empty());
}

// The band needs 2000 rows of 1000 bytes, 2,000,000 in all, far over the budget. A product kept in
// 16 bits would come to 33920 and wrongly fit, so the case also guards the width of the size
// calculation.
TEST_F(DriverJobTest, BandWithoutMemoryIsErrorSevenBeforeBeginJob) {
    const PrinterDriver& d = driver(make_image(2000, KSTV_PRINTER_OUTPUT_PACKED, "Wide"));
    const Bitmap one_bit = picture(8000, 10, 1);
    dos_set_memory_budget(64 * 1024);
    DriverJob job{};
    EXPECT_EQ(driver_job_start(&job, &d, &one_bit, 8, &config_, palette_), 7);
    EXPECT_TRUE(recording.calls.empty());
}

struct ModeCase {
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* what;
    std::vector<std::string> modes;
    std::vector<std::string> offered;
};

class ModeNames : public ::testing::TestWithParam<ModeCase> {};

// Reads the names straight from an image, without loading a driver, and compares count and order
// with the list expected.
TEST_P(ModeNames, OfferedAsPrinterTypes) {
    const ModeCase& c = GetParam();
    Bytes image = make_image(1, KSTV_PRINTER_OUTPUT_PACKED, "Driver name", c.modes);
    // image[16] is the low byte of mode_list, enough while the offset is below 256. Clearing the
    // byte it leads to gives a list that exists but is empty, unlike an offset of 0, which offers
    // the driver name.
    if (c.modes.size() == 1 && c.modes[0].empty()) image[image[16]] = 0; // a list that ends at once
    // The entry points can be null because reading the mode names uses the image alone.
    const PrinterDriver driver{image.data(), reinterpret_cast<const KstvPrinterImage*>(image.data()),
                               nullptr,      nullptr,
                               nullptr,      nullptr,
                               nullptr};
    PrinterModeName names[KSTV_PRINTER_DRIVER_MODES];
    const uint16_t count = printer_driver_mode_names(&driver, names);
    ASSERT_EQ(count, c.offered.size());
    for (uint16_t i = 0; i < count; ++i) EXPECT_EQ(names[i], c.offered[i]);
}

// The long name is followed by a short one to show that cutting the copy does not disturb the walk
// to the next entry.
INSTANTIATE_TEST_SUITE_P(
    PrinterDriver, ModeNames,
    ::testing::Values(ModeCase{"no_list_offers_the_driver_name", {}, {"Driver name"}},
                      ModeCase{"ten_names_offer_the_first_eight",
                               {"M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9"},
                               {"M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7"}},
                      ModeCase{"long_names_are_cut_to_23",
                               {"A name of thirty characters ..", "Short"},
                               {"A name of thirty charac", "Short"}},
                      ModeCase{"an_empty_list_offers_none", {""}, {}}),
    [](const ::testing::TestParamInfo<ModeCase>& param) { return std::string(param.param.what); });

// A name without a terminator must not be read beyond the image: the list stops there and keeps
// the names before it.
TEST(PrinterDriverModes, NameRunningPastTheImageEndsTheList) {
    Bytes image = make_image(1, KSTV_PRINTER_OUTPUT_PACKED, "D", {"First"});
    // Steps over the entry for "First": its leading byte, five letters and terminator.
    const size_t second = image[16] + 7;
    image[second] = 1;
    // Fills the image to its last byte, so no terminator is left for the second name.
    std::memset(&image[second + 1], 'x', image.size() - second - 1);
    const PrinterDriver driver{image.data(), reinterpret_cast<const KstvPrinterImage*>(image.data()),
                               nullptr,      nullptr,
                               nullptr,      nullptr,
                               nullptr};
    PrinterModeName names[KSTV_PRINTER_DRIVER_MODES];
    ASSERT_EQ(printer_driver_mode_names(&driver, names), 1);
    EXPECT_STREQ(names[0], "First");
}

// load_printer_driver on a resource file made for each case, the driver
// object being the built Epson driver.
class LoadPrinterDriver : public ::testing::Test {
protected:
    void TearDown() override {
        // The file is closed while its temporary drive still exists. Zero means no file is open,
        // as after a test that closed its own.
        if (resource_file != 0) res_close(resource_file);
        resource_file = 0;
        dos_set_memory_budget(0);
    }
    // Builds signature, image and object in that order under a seal, so bytes changed in the
    // result no longer match it.
    static Bytes entry(const char* signature, const Bytes& image, const Bytes& object) {
        return sealed_part_entry(signature, kstv_part_printer_driver, image, object);
    }
    void open_with(const std::vector<std::pair<const char*, Bytes>>& entries) {
        // Holds pointers into entries rather than copies, so entries must live until the file is
        // written.
        std::vector<MadeEntry> made;
        for (const auto& [type, data] : entries)
            made.push_back({type, static_cast<uint32_t>(made.size() + 1), static_cast<uint16_t>(data.size()),
                            data.data()});
        const std::string path = drive_.dos("KSTV.RES");
        // A failed ASSERT leaves this helper but not the test that called it; a caller that must
        // stop wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(make_resource_file(path.c_str(), "test", made));
        // load_printer_driver takes no argument and reads this global, so it has to be set before
        // the call.
        resource_file = res_open(path.c_str());
        ASSERT_NE(resource_file, 0);
    }

    TempDrive drive_;
    const Bytes object_ = read_host_bytes(ESCP_DRIVER_PATH);
    const Bytes epson_image_ = make_image(24, KSTV_PRINTER_OUTPUT_PACKED, "Needles", {"Fine", "Draft"});
};

// The driver is found by type, past a "TEXT" entry. The later "PDRV" entry has no mode list and
// would offer "Second", so the names tell which entry was taken.
TEST_F(LoadPrinterDriver, FirstDriverEntryIsBoundWithItsModes) {
    // Catches a driver object that could not be read, which would otherwise show up as a puzzling
    // load failure.
    ASSERT_GT(object_.size(), 1000u);
    open_with({{"TEXT", Bytes(5, 'a')},
               {"PDRV", entry("QUILPRDR", epson_image_, object_)},
               {"PDRV", entry("QUILPRDR", make_image(24, 1, "Second"), object_)}});
    PrinterDriver* driver = load_printer_driver();
    ASSERT_NE(driver, nullptr);
    EXPECT_NE(driver->begin_job, nullptr);
    EXPECT_NE(driver->output_band, nullptr);
    EXPECT_NE(driver->end_job, nullptr);
    EXPECT_NE(driver->finish_job, nullptr);
    PrinterModeName names[KSTV_PRINTER_DRIVER_MODES];
    ASSERT_EQ(printer_driver_mode_names(driver, names), 2);
    EXPECT_STREQ(names[0], "Fine");
    EXPECT_STREQ(names[1], "Draft");
    EXPECT_EQ(release_printer_driver(driver), nullptr);
}

// Each case spoils one thing in an otherwise loadable entry, so a null result points at the check
// for that one thing.
TEST_F(LoadPrinterDriver, UnusableEntriesGiveNoDriver) {
    Bytes zero_lines = epson_image_;
    reinterpret_cast<KstvPrinterImage*>(zero_lines.data())->lines_per_band = 0;
    Bytes bad_kind = epson_image_;
    reinterpret_cast<KstvPrinterImage*>(bad_kind.data())->output_kind = 0;
    Bytes outside_list = epson_image_;
    // Here the offset itself is out of range, which refuses the whole driver; a list that starts
    // inside the image and runs over its end is merely cut short.
    reinterpret_cast<KstvPrinterImage*>(outside_list.data())->mode_list = 300;
    const Bytes truncated(object_.begin(), object_.begin() + static_cast<long>(object_.size() / 2));
    Bytes damaged = entry("QUILPRDR", epson_image_, object_);
    // Skips the 8-byte signature and the image to land in the middle of the object. One flipped
    // bit keeps every length the same.
    damaged[8 + KSTV_PRINTER_DRIVER_HEADER_SIZE + object_.size() / 2] ^=
        0x01; // after sealing: one byte of the object
    Bytes renamed = entry("QUILPRDR", epson_image_, object_);
    renamed[8 + 45] ^= 0x20; // after sealing: the name in the image
    const std::vector<std::pair<const char*, Bytes>> cases[] = {
        {{"TEXT", Bytes(5, 'a')}},
        {{"PDRV", entry("QUILPRDX", epson_image_, object_)}},
        {{"PDRV", entry("QUILPRDR", zero_lines, object_)}},
        {{"PDRV", entry("QUILPRDR", bad_kind, object_)}},
        {{"PDRV", entry("QUILPRDR", outside_list, object_)}},
        {{"PDRV", entry("QUILPRDR", epson_image_, truncated)}},
        {{"PDRV", entry("QUILPRDR", epson_image_, {})}},
        {{"PDRV", damaged}},
        {{"PDRV", renamed}},
        // The driver itself refuses an image whose bands it does not print.
        {{"PDRV", entry("QUILPRDR", make_image(8, 1, "Eight"), object_)}},
    };
    int number = 0;
    for (const auto& entries : cases) {
        // Adds the index in cases to any failure message, since the entries have no names of their
        // own.
        SCOPED_TRACE("case " + std::to_string(number++));
        ASSERT_NO_FATAL_FAILURE(open_with(entries));
        EXPECT_EQ(load_printer_driver(), nullptr);
        // Closed here because the next round writes the same path again; the zero keeps TearDown
        // from closing it a second time.
        res_close(resource_file);
        resource_file = 0;
    }
}

TEST_F(LoadPrinterDriver, ImageWithoutMemoryGivesNoDriver) {
    open_with({{"PDRV", entry("QUILPRDR", epson_image_, object_)}});
    // Set after the file is open, so that the shortage falls on load_printer_driver and not on the
    // preparation.
    dos_set_memory_budget(1024);
    EXPECT_EQ(load_printer_driver(), nullptr);
}

} // namespace

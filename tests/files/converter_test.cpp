// The converter (kstvconv) run as a user runs it, on pictures of the test's
// drive: bounded resident memory for a picture larger than its host-memory
// share, host names kept as given, and errors naming the file concerned.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "files/picture_load.h"
#include "imagemem/bitmap.h"
#include "tests/files/files_fixture.h"
#include "tests/support/run_command.h"

namespace {

// Grey test pictures are written to the drive, the converter is run on them as a separate process,
// and its output, exit status and the files in the folder are checked. Pixels come from a formula
// of their position, so a converted picture can be checked without keeping the original. The error
// stream is joined to the output, which lets the tests compare error messages as text.
class Converter : public FilesTest {
protected:
    // kstvconv with the built KSTV.RES, in the drive's folder.
    CommandOutcome convert(const std::string& arguments) {
        return run_command("cd " + drive_.host_dir() + " && " + KSTV_CONVERTER + " -r " + KSTV_RESOURCES +
                           " " + arguments + " 2>&1");
    }
    void write_grey_bmp(const std::string& name, uint16_t width, uint16_t height) {
        std::vector<Bytes> rows(height, Bytes(width));
        for (uint16_t y = 0; y < height; ++y)
            for (uint16_t x = 0; x < width; ++x) rows[y][x] = pixel(x, y);
        Bytes palette;
        // Entry i is the grey (i, i, i), so the palette has its full 768 bytes.
        for (int i = 0; i < 256; ++i) palette.insert(palette.end(), 3, static_cast<uint8_t>(i));
        write_file(name, bmp_file(width, rows, 8, palette));
    }
    // The sum wraps at 256: x 700, y 60 gives 100 + 180 = 280, stored as 24. Writing and checking
    // both use this, so the wrap does no harm.
    static uint8_t pixel(uint16_t x, uint16_t y) { return static_cast<uint8_t>(x / 7 + y * 3); }
};

TEST_F(Converter, APictureLargerThanItsHostMemoryConvertsInBoundedResidentMemory) {
    // 6000 x 6000 pixels: 36 MB of rows, more than the 32 MiB allowed.
    constexpr uint16_t side = 6000;
    write_grey_bmp("BIG.BMP", side, side);
    // The command is spelled out here because time has to stand in front of the converter. Its %M
    // is the peak resident memory in kilobytes, and it goes to the error stream, hence the 2>&1.
    const CommandOutcome timed =
        run_command("cd " + drive_.host_dir() + " && /usr/bin/time -f 'rss %M' " + KSTV_CONVERTER + " -r " +
                    KSTV_RESOURCES + " BIG.BMP BIG.PCX 2>&1");
    ASSERT_EQ(timed.status, 0) << timed.output;
    // The last "rss " is taken, since time reports after the converter has ended and its own
    // output comes first.
    const size_t at = timed.output.rfind("rss ");
    ASSERT_NE(at, std::string::npos) << timed.output;
    const long kilobytes = std::stol(timed.output.substr(at + 4));
    std::printf("kstvconv %u x %u BMP to PCX: peak resident memory %ld KB\n", side, side, kilobytes);
    // The limit is 32768 KB, while the rows alone come to about 35156 KB, so a converter holding
    // the whole picture in memory would fail.
    EXPECT_LT(kilobytes, 32 * 1024);

    PictureInfo info{};
    PictureLoad load{};
    ASSERT_EQ(load_picture(&info, path("BIG.PCX").c_str(), &load), 0);
    // Both loops stop at the first wrong pixel, so a damaged picture reports one row and not
    // thousands.
    bool same = true;
    for (uint16_t y = 0; y < side && same; ++y) {
        const uint8_t* row = bitmap_get_row(y, load.picture);
        for (uint16_t x = 0; x < side && same; ++x) same = row[x] == pixel(x, y);
        EXPECT_TRUE(same) << "row " << y;
    }
    bitmap_release(load.picture);
}

TEST_F(Converter, TheOutputKeepsTheHostNameItIsGivenAndNothingElseIsLeft) {
    for (const std::string name : {"back.pcx", "Mixed Case.Bmp", "a-long-picture-name.pcx"}) {
        write_grey_bmp("IN.BMP", 9, 4);
        // The quotes keep the name with a space together as one argument for the shell.
        const CommandOutcome outcome = convert("IN.BMP '" + name + "'");
        ASSERT_EQ(outcome.status, 0) << name << ": " << outcome.output;
        std::vector<std::string> names = folder_names();
        std::sort(names.begin(), names.end());
        // "IN.BMP" comes first because the names sort by byte value, and 'I' is below 'M' and the
        // small letters.
        EXPECT_EQ(names, (std::vector<std::string>{"IN.BMP", name})) << name;
        const CommandOutcome described = convert("-i '" + name + "'");
        EXPECT_EQ(described.output, name + ": 9 x 4, 256 colours\n") << name;
        // The next round expects a folder with just its own output beside "IN.BMP".
        std::filesystem::remove(drive_.host(name));
    }
}

TEST_F(Converter, ErrorsNameTheFileTheyConcern) {
    write_grey_bmp("IN.BMP", 9, 4);
    write_file("BAD.PCX", Bytes(200, 0x55));
    // A folder already bearing the output's name makes the write fail although the extension is a
    // known one.
    std::filesystem::create_directory(drive_.host("FOLDER.PCX"));
    struct Case {
        std::string arguments;
        std::string message; // after "kstvconv: "
    };
    // Messages are given up to the point where the text is fixed; the list of modules that follows
    // is looked at separately. ".PCXX" must not be cut to three letters and taken for PCX.
    const Case cases[] = {
        {"IN.BMP OUT.XYZ", "OUT.XYZ: no module writes the extension .XYZ (modules: "},
        {"IN.BMP noext", "noext: no module writes files without an extension (modules: "},
        {"IN.BMP OUT.PCXX", "OUT.PCXX: no module writes the extension .PCXX (modules: "},
        {"-i IN.BMP.XYZ", "IN.BMP.XYZ: no such file on a DOS drive"},
        {"BAD.PCX OUT.BMP", "BAD.PCX: "},
        {"IN.BMP FOLDER.PCX", "FOLDER.PCX: Error writing file"},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome = convert(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        // Searching backwards from position 0 can match just at the start, so this asks whether
        // the output begins with the message.
        EXPECT_EQ(outcome.output.rfind("kstvconv: " + c.message, 0), 0u)
            << c.arguments << ": " << outcome.output;
        if (c.message.find("(modules: ") != std::string::npos) {
            EXPECT_NE(outcome.output.find("PCX"), std::string::npos) << outcome.output;
            EXPECT_NE(outcome.output.find("BMP"), std::string::npos) << outcome.output;
        }
    }
    std::vector<std::string> names = folder_names();
    std::sort(names.begin(), names.end());
    // "FOLDER.PCX" is the folder made above; the failed write must leave it in place.
    EXPECT_EQ(names, (std::vector<std::string>{"BAD.PCX", "FOLDER.PCX", "IN.BMP"}))
        << "no scratch or temporary file is left";
}

} // namespace

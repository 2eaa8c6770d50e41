// The built paint program with the headless driver, run as a user would:
// every menu opened, the About box shown and closed, then Quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <elf.h>

#include <cstring>

#include "tests/support/installed_program_test.h"
#include "tests/support/session_scripts.h"

namespace {

// The file offset of a data symbol of a 64-bit ELF program, or npos.
size_t symbol_offset(const std::string& file, const char* name) {
    if (file.size() < sizeof(Elf64_Ehdr)) return std::string::npos;
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof header);
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (header.e_shoff + sections.size() * sizeof(Elf64_Shdr) > file.size()) return std::string::npos;
    std::memcpy(sections.data(), file.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& table : sections) {
        if (table.sh_type != SHT_SYMTAB) continue;
        const Elf64_Shdr& names = sections[table.sh_link];
        for (size_t at = table.sh_offset; at + sizeof(Elf64_Sym) <= table.sh_offset + table.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, file.data() + at, sizeof symbol);
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= sections.size()) continue;
            if (std::strcmp(file.c_str() + names.sh_offset + symbol.st_name, name) != 0) continue;
            const Elf64_Shdr& home = sections[symbol.st_shndx];
            return symbol.st_value - home.sh_addr + home.sh_offset;
        }
    }
    return std::string::npos;
}

class ProgramSmokeTest : public InstalledProgramTest {
protected:
    std::string program = drive.host("KSTV.EXE");

    std::string snap(const std::string& name) { return read_host_file(drive.host(name)); }

    // The colours (0xRRGGBB, row by row) of the 640 x 480 picture saved as
    // STEM.PCX, read back through the converter as an 8-bit BMP; empty when
    // that fails.
    std::vector<int> saved_colours(const std::string& stem) {
        const CommandOutcome converted = run_command("cd " + drive.host_dir() + " && " + KSTV_CONVERTER_PATH +
                                                     " " + stem + ".PCX " + stem + ".BMP");
        EXPECT_EQ(converted.status, 0) << converted.output;
        // Palette of 256 BGRA quads at 54, rows bottom-up.
        const std::string bmp = read_host_file(drive.host(stem + ".BMP"));
        if (converted.status != 0 || bmp.size() < size_t{1078 + 640 * 480}) return {};
        std::vector<int> colours(640 * 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const auto index = static_cast<unsigned char>(bmp[1078 + (479 - y) * 640 + x]);
                const auto* quad = reinterpret_cast<const unsigned char*>(bmp.data() + 54 + 4 * index);
                colours[y * 640 + x] = (quad[2] << 16) | (quad[1] << 8) | quad[0];
            }
        return colours;
    }
};

TEST_F(ProgramSmokeTest, OpensEveryMenuAndTheAboutBoxAndQuits) {
    // Drop-down menus (the shipped mode): a click opens, a click outside
    // closes. The first seven menus: Desk File Edit Extra Fonts Text
    // Colour.
    std::string script = "snap bar.png\n";
    for (int i = 0; i < 7; ++i)
        script += "click " + std::to_string(64 * i + 20) + " 4\nwait 2\nsnap menu" + std::to_string(i) +
                  ".png\nclick 600 460\nwait 2\n";
    script +=
        "snap closed.png\n"
        "click 20 4\nwait 2\nclick 40 55\nwait 2\nsnap about.png\n"
        // Ok: the About picture is 96 rows high, so the box ends at y 245.
        "click 380 229\nwait 2\nsnap after-about.png\n"
        "key Alt+Q\nwait 5\nkey Enter\nwait 5\n"; // Quit asks "Do you want to quit?"
    const CommandOutcome outcome = run_script(script, "/DDM");
    EXPECT_EQ(outcome.status, 0) << outcome.output << log();
    EXPECT_EQ(log().find("exhausted"), std::string::npos) << log();
    EXPECT_EQ(log().find("beep"), std::string::npos) << log();

    const std::string bar = snap("bar.png");
    ASSERT_FALSE(bar.empty());
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const std::string menu = snap("menu" + std::to_string(i) + ".png");
        EXPECT_FALSE(menu.empty());
        EXPECT_TRUE(menu != bar) << "the menu did not open"; // no PNG bytes in the report
    }
    EXPECT_TRUE(snap("closed.png") == bar) << "closing the menus left marks";
    EXPECT_TRUE(snap("about.png") != bar) << "no About box";
    EXPECT_TRUE(snap("after-about.png") == bar) << "the About box left marks";
    // The exit screen: the banner and the version line.
    EXPECT_NE(outcome.output.find("Kestrane 256 version 2.0d"), std::string::npos) << outcome.output;
}

TEST_F(ProgramSmokeTest, AnAlteredBannerIsDamage) {
    std::string bytes = read_host_file(program);
    // The banner the program checks (the text may also lie elsewhere in the
    // file, in places the check does not read).
    const size_t at = symbol_offset(bytes, "program_banner");
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(bytes.compare(at, 12, "Kestrane 256"), 0);
    bytes[at + 1] = 'E';
    std::ofstream(program, std::ios::binary | std::ios::trunc) << bytes;
    const CommandOutcome outcome = run_script("");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "This application has been damaged.\n");
}

// The picture given on the command line printed through the Print dialog
// to a file port, the script paced by idle alone: the same job, the same
// screen, with and without the driver's log (a log used to shift the
// descriptor numbers that kept the format module from loading).
TEST_F(ProgramSmokeTest, APictureGivenAtStartPrintsTheSameWithAndWithoutALog) {
    std::filesystem::copy_file(KSTV_SMOKE_FIXTURES "/TINY.PCX", drive.host("TINY.PCX"));
    std::ofstream(drive.host("script")) << "idle\nkey Alt+P\nidle\nclick 78 215\nidle\n"
                                           "click 78 292\nidle\nsnap shown.png\n"
                                           "key Alt+Q\nidle\nkey Enter\n";
    struct Run {
        const char* log_setting;
        std::string printed, shown;
    };
    Run runs[] = {{"KSTV_LOG=log", {}, {}}, {"", {}, {}}};
    for (Run& run : runs) {
        SCOPED_TRACE(run.log_setting);
        std::filesystem::remove(drive.host("LPT1.PRN"));
        const CommandOutcome outcome =
            run_command("cd " + drive.host_dir() + " && " + run.log_setting +
                        " KSTV_SCRIPT=script KSTV_POLL_LIMIT=20000 KSTV_LPT1=LPT1.PRN ./KSTV.EXE TINY.PCX");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        run.printed = read_host_file(drive.host("LPT1.PRN"));
        run.shown = snap("shown.png");
    }
    EXPECT_FALSE(runs[0].printed.empty());
    EXPECT_TRUE(runs[0].printed == runs[1].printed) << "the jobs differ";
    EXPECT_FALSE(runs[0].shown.empty());
    EXPECT_TRUE(runs[0].shown == runs[1].shown) << "the screens differ";
}

// A user's session: a new picture, a line drawn with the line tool, Quit
// answered with Yes, and the picture saved through the file selector. The
// saved file, converted to BMP by the converter, holds the line.
TEST_F(ProgramSmokeTest, PaintsALineAndSavesItOnQuit) {
    const CommandOutcome outcome = run_script(new_picture_with_a_line + quit_saving_as("LINE.PCX"), "/NEW");
    ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    const std::vector<int> colours = saved_colours("LINE");
    ASSERT_FALSE(colours.empty());
    const auto colour_at = [&](int x, int y) { return colours[y * 640 + x]; };
    // The canvas shows the picture from (88, 16): the drag ran from picture
    // pixel (62, 84) to (312, 284), through (187, 184).
    bool black_on_line = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) black_on_line |= colour_at(187 + dx, 184 + dy) == 0;
    EXPECT_TRUE(black_on_line);
    EXPECT_EQ(colour_at(62, 84), 0);
    EXPECT_EQ(colour_at(400, 100), 0xFFFFFF);
    EXPECT_EQ(colour_at(10, 400), 0xFFFFFF);
}

// Two crossing lines, both undone with Ctrl+Z and the first redone with
// Ctrl+Y, then saved on Quit: the picture holds the first line only.
TEST_F(ProgramSmokeTest, UndoesAndRedoesLinesBeforeSavingOnQuit) {
    const std::string script = std::string("wait 5\nkey Enter\nwait 20\n") // New: Ok
                               +
                               "click 61 68\nwait 3\n" // the line tool
                               "drag 150 100 400 300\nwait 3\ndrag 150 300 400 100\nwait 3\n"
                               "key Ctrl+Z\nwait 3\nkey Ctrl+Z\nwait 3\nkey Ctrl+Y\nwait 3\n" +
                               quit_saving_as("UNDO.PCX");
    const CommandOutcome outcome = run_script(script, "/NEW");
    ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    EXPECT_EQ(log().find("beep"), std::string::npos) << log();
    const std::vector<int> colours = saved_colours("UNDO");
    ASSERT_FALSE(colours.empty());
    // In picture pixels the first line runs from (62, 84) through
    // (262, 244), the second from (62, 284) through (112, 244).
    const auto ink_near = [&](int x, int y) {
        bool ink = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) ink |= colours[(y + dy) * 640 + x + dx] == 0;
        return ink;
    };
    EXPECT_TRUE(ink_near(262, 244));
    EXPECT_FALSE(ink_near(112, 244));
    EXPECT_EQ(colours[284 * 640 + 62], 0xFFFFFF);
}

// Text typed with the text tool in a font of the resource file: a new
// picture, 24 points from the Text menu, "II" typed ahead in one go, and
// the picture saved on Quit. The saved picture holds two separate strokes
// and no caret.
TEST_F(ProgramSmokeTest, TypesTextInAFontAndSavesItOnQuit) {
    const std::string script =
        "wait 5\nkey Enter\nwait 20\n"                 // New: Ok
        "click 340 4\nwait 2\nclick 360 176\nwait 3\n" // Text > 24 points
        "click 28 68\nwait 3\n"                        // the text tool
        "click 150 100\nwait 3\ntype II\nwait 10\n" +
        quit_saving_as("TEXT.PCX");
    const CommandOutcome outcome = run_script(script, "/NEW /DDM");
    ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    EXPECT_EQ(log().find("beep"), std::string::npos) << log();
    const std::vector<int> colours = saved_colours("TEXT");
    ASSERT_FALSE(colours.empty());
    const auto black = [&](int x, int y) { return colours[y * 640 + x] == 0; };
    // The press at (150, 100) is picture pixel (62, 84): count the runs of
    // columns with ink in the band of the line.
    int runs = 0;
    bool in_run = false;
    for (int x = 40; x < 300; ++x) {
        bool ink = false;
        for (int y = 84; y < 140; ++y) ink = ink || black(x, y);
        if (ink && !in_run) ++runs;
        in_run = ink;
    }
    EXPECT_EQ(runs, 2);
    for (int x = 0; x < 40; ++x) EXPECT_FALSE(black(x, 100)) << x;
}

} // namespace

// File > Get info...: the lines shown for a file a module can read, the
// error line for one it cannot, and the support folder taken from the
// selector.
#include <sys/types.h>
#include <utime.h>

#include <cstring>
#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

#include "app/directories.h"
#include "commands/command_get_info.h"
#include "tests/files/command_fixture.h"

namespace {

using GetInfoTest = CommandTest;

const std::string double_click_first_row = "click 100 85\nclick 100 85\n";
const std::string click_info_ok = "click 62 172\n";
const std::vector<Bytes> rows = {{0, 1, 2, 1}, {2, 2, 0, 1}};
const Bytes palette = {10, 20, 30, 200, 100, 50, 90, 90, 90};

// The host file's modification time set to a local date and time.
void stamp(const std::string& host_path, int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const utimbuf times{std::mktime(&local), std::mktime(&local)};
    ASSERT_EQ(utime(host_path.c_str(), &times), 0);
}

TEST_F(GetInfoTest, ShowsWhatTheModuleReadsAndTheDirectoryEntry) {
    struct Case {
        const char* name;
        uint16_t bits; // written in the file's header
        const char* colours;
    };
    const Case cases[] = {{"EIGHT.BMP", 8, "256"}, {"DEEP.BMP", 24, "Infinite"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = bmp_file(4, rows, 8, palette);
        file[28] = static_cast<uint8_t>(c.bits);
        write_picture_file(c.name, file);
        stamp(drive.host(c.name), 1993, 3, 7, 14, 5);
        std::strcpy(support_dir, "T:\\");
        start_program(double_click_first_row + "wait 2\n" + snap("info.png") + click_info_ok);
        get_file_info();
        const Picture info = snapshot("info.png");
        EXPECT_TRUE(shows_text(info, 56, 58, "Get File Information"));
        const std::string lines[] = {
            std::string("File..............") + c.name,
            "Packed size......." + std::to_string(file.size()) + " bytes",
            "Unpacked size.....8 bytes",
            "Dimensions........4 by 2",
            std::string("Colours...........") + c.colours,
            "Creation date.....Mar 7,1993",
            "Creation time.....2:05pm",
        };
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(shows_text(info, 64, 82 + 10 * i, lines[i].c_str())) << lines[i];
        std::filesystem::remove(drive.host(c.name)); // the next case's file is the first row
    }
}

TEST_F(GetInfoTest, AFileTheModuleCannotReadShowsTheErrorLine) {
    write_picture_file("BAD.BMP", {'B', 'M', 1, 2, 3});
    std::strcpy(support_dir, "T:\\");
    start_program(double_click_first_row + "wait 2\n" + snap("info.png") + click_info_ok);
    get_file_info();
    const Picture info = snapshot("info.png");
    EXPECT_TRUE(shows_text(info, 64, 82, "Error reading BAD.BMP"));
    EXPECT_FALSE(shows_text(info, 64, 92, "Packed size"));
    EXPECT_EQ(beeps(), 1);
}

// A typed name of no registered format: a beep, and no window waits for "Ok".
TEST_F(GetInfoTest, ANameWithoutAModuleBeeps) {
    write_picture_file("NOTES.TXT", {1, 2, 3});
    std::strcpy(support_dir, "T:\\");
    start_program("click 240 86\ntype NOTES.TXT\nkey Enter\n");
    get_file_info();
    EXPECT_EQ(beeps(), 1);
    EXPECT_STREQ(support_dir, "T:\\");
}

// The selector starts in the support folder; the folder the file was
// chosen in becomes the support folder.
TEST_F(GetInfoTest, TheChosenFolderBecomesTheSupportFolder) {
    std::filesystem::create_directory(drive.host("SUB"));
    write_picture_file("PIC.BMP", bmp_file(4, rows, 8, palette));
    std::strcpy(support_dir, "T:\\SUB\\");
    // In T:\SUB the first row is the parent; in T:\ it is PIC.BMP.
    start_program(double_click_first_row + "wait 2\n" + double_click_first_row + "wait 2\n" +
                  snap("info.png") + click_info_ok);
    get_file_info();
    EXPECT_STREQ(support_dir, "T:\\");
    EXPECT_TRUE(shows_text(snapshot("info.png"), 64, 82, "File..............PIC.BMP"));

    std::strcpy(support_dir, "T:\\SUB\\");
    start_program("wait 2\nkey Esc\n"); // the selector cancelled
    get_file_info();
    EXPECT_STREQ(support_dir, "T:\\SUB\\");
}

} // namespace

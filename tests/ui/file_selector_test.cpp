// The file selector on a temporary drive T:, driven by scripts.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "tests/support/temp_drive.h"
#include "tests/ui/ui_fixture.h"
#include "ui/file_selector.h"
#include "ui/file_selector_listing.h"
#include "ui/file_selector_path.h"

namespace {

using Entries = std::vector<std::string>;

// The selector at (48, 48): list rows start at y 80, ten pixels each.
constexpr int corner = 48;
std::string click_row(int row) { return "click 100 " + std::to_string(85 + 10 * row) + "\n"; }
std::string double_click_row(int row) { return click_row(row) + click_row(row); }
const std::string click_ok = "click 230 210\n";
const std::string click_cancel = "click 290 210\n";
const std::string click_notice_ok = "click 240 100\n";

bool pcx_only(const char* name) {
    const char* dot = std::strchr(name, '.');
    return dot != nullptr && std::strcmp(dot + 1, "PCX") == 0;
}

Entries entries_of(const SelectorListing& listing) {
    Entries out;
    for (int i = 0; i < listing.count; ++i) out.emplace_back(listing.entries + i * selector_entry_size);
    return out;
}

class FileSelectorTest : public UiTest {
protected:
    void make_file(const std::string& file) { std::ofstream(drive.host(file)) << "x"; }
    void make_dir(const std::string& dir_name) { std::filesystem::create_directories(drive.host(dir_name)); }

    Entries listing(const char* folder, const char* drives, FileNameFilter filter) {
        SelectorListing found = list_selector_folder(folder, drives, filter);
        Entries out = entries_of(found);
        free_selector_listing(found);
        return out;
    }

    char run(const char* drives, FileNameFilter filter = nullptr) {
        return file_select(where, name, corner, corner, drives, filter);
    }

    // Text drawn at (x, y) in a snapshot, black on the background.
    void expect_text(const Picture& shot, int x, int y, const std::string& text, uint8_t background) {
        const Picture wanted = text_picture(text.c_str(), black, background);
        EXPECT_TRUE(crop(shot, x, y, x + wanted.width - 1, y + 7) == wanted) << text;
    }
    void expect_path_box(const Picture& shot, const std::string& text) {
        expect_text(shot, 56, 56, text, white);
    }
    void expect_name_field(const Picture& shot, const std::string& text) {
        expect_text(shot, 232, 83, text, white);
    }
    void expect_first_row(const Picture& shot, const std::string& text) {
        expect_text(shot, 64, 84, text, white);
    }

    TempDrive drive;
    char where[file_selector_path_size] = "T:\\*.*";
    char name[file_selector_name_size] = "unset";
};

TEST_F(FileSelectorTest, ListsFilteredFilesDirectoriesAndDrivesInByteOrder) {
    for (const char* file : {"b.pcx", "A.PCX", "Long Name.pcx", "readme.txt", "Z.GIF"}) make_file(file);
    make_dir("SUB");
    make_file("SUB/X.PCX");

    // In the root DOS gives no ".."; below it "\.." is listed and "." is not.
    EXPECT_EQ(listing("T:\\*.*", "TC", pcx_only),
              (Entries{"A.PCX", "B.PCX", "LONGNA~1.PCX", "[ C ]", "[ T ]", "\\SUB"}));
    EXPECT_EQ(listing("T:\\SUB\\*.*", "T", pcx_only), (Entries{"X.PCX", "[ T ]", "\\.."}));
    // The pattern chooses the files; directories are listed whatever it is.
    EXPECT_EQ(listing("T:\\*.GIF", "", nullptr), (Entries{"Z.GIF", "\\SUB"}));
    EXPECT_EQ(listing("T:\\SUB\\*.GIF", "", nullptr), (Entries{"\\.."}));
}

TEST_F(FileSelectorTest, NoMemoryForTheEntriesGivesAnEmptyList) {
    make_file("A.PCX");
    dos_set_memory_budget(1);
    const SelectorListing found = list_selector_folder("T:\\*.*", "T", nullptr);
    EXPECT_EQ(found.entries, nullptr);
    EXPECT_EQ(found.count, 0);
}

TEST(FileSelectorPath, MovesKeepThePatternAndRefuseWhatDoesNotFit) {
    struct Case {
        std::string before;
        const char* directory; // "..", a name, or "[X" for a drive
        bool accepted;
        std::string after;
    };
    const std::string deep = "C:\\" + std::string(68, 'A') + "\\"; // 72 characters
    const Case cases[] = {
        {"C:\\A\\B\\*.PCX", "..", true, "C:\\A\\*.PCX"},
        {"C:\\A\\*.*", "..", true, "C:\\*.*"},
        {"C:\\*.*", "..", true, "C:\\*.*"}, // a root has no parent
        {"C:\\A\\*.PCX", "SUB", true, "C:\\A\\SUB\\*.PCX"},
        {"C:\\A\\B\\*.*", "[D", true, "D:\\*.*"},
        // 79 characters fit the buffer; one more does not.
        {deep + "*.*", "ABC", true, deep + "ABC\\*.*"},
        {deep + "*.*", "ABCD", false, deep + "*.*"},
    };
    for (const Case& c : cases) {
        char path[file_selector_path_size] = {};
        std::strcpy(path, c.before.c_str());
        bool accepted = true;
        if (std::strcmp(c.directory, "..") == 0)
            selector_enter_parent(path);
        else if (c.directory[0] == '[')
            accepted = selector_enter_drive(path, c.directory[1]);
        else
            accepted = selector_enter_directory(path, c.directory);
        EXPECT_EQ(accepted, c.accepted) << c.before << " " << c.directory;
        EXPECT_EQ(path, c.after) << c.before << " " << c.directory;
    }
    EXPECT_STREQ(selector_path_tail("C:\\SHORT\\*.*", 35), "C:\\SHORT\\*.*");
    const std::string long_path = deep + "*.*";
    EXPECT_STREQ(selector_path_tail(long_path.c_str(), 35), long_path.substr(long_path.size() - 35).c_str());
}

TEST_F(FileSelectorTest, AFirstClickSelectsAndASecondActsOnTheParentAndSubdirectories) {
    make_file("A.PCX");
    make_dir("SUB/DEEP");
    make_file("SUB/B.PCX");
    // Root: A.PCX, [ T ], \SUB. In SUB: B.PCX, [ T ], \.., \DEEP.
    start(click_row(2) + "snap " + path("selected.png") + "\n" + click_ok + click_row(2) + "snap " +
          path("parent-selected.png") + "\n" + click_row(2) + double_click_row(0));
    EXPECT_EQ(run("T"), 'A');
    EXPECT_STREQ(name, "A.PCX");
    EXPECT_STREQ(where, "T:\\*.*");

    const Picture selected = snapshot("selected.png");
    expect_path_box(selected, "T:\\*.*");
    expect_name_field(selected, "\\SUB");
    // "Ok" on a directory name entered it; one click on "\.." only selected it.
    const Picture parent_selected = snapshot("parent-selected.png");
    expect_path_box(parent_selected, "T:\\SUB\\*.*");
    expect_name_field(parent_selected, "\\..");
    expect_first_row(parent_selected, "B.PCX");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(FileSelectorTest, ADriveThatFailsItsTestIsReportedAndTheSelectorStays) {
    make_dir("SUB");
    make_file("SUB/B.PCX");
    std::strcpy(where, "T:\\SUB\\*.*");
    // In SUB: B.PCX, [ Q ], [ T ], \.. (Q: is not mapped).
    start(double_click_row(1) + "snap " + path("error.png") + "\n" + click_notice_ok + "snap " +
          path("after-error.png") + "\n" + double_click_row(2) + "snap " + path("drive.png") + "\n" +
          click_cancel);
    EXPECT_EQ(run("QT"), 0);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(where, "T:\\*.*");

    const Picture error = snapshot("error.png");
    expect_text(error, corner + 64, corner + 18, "Error reading drive", light_grey);
    const Picture after_error = snapshot("after-error.png");
    expect_path_box(after_error, "T:\\SUB\\*.*");
    expect_first_row(after_error, "B.PCX");
    expect_path_box(snapshot("drive.png"), "T:\\*.*");
    EXPECT_TRUE(drive_fails('Q' - 'A'));
    EXPECT_FALSE(drive_fails('T' - 'A'));
}

TEST_F(FileSelectorTest, TheScrollBarWorksFromFifteenEntries) {
    struct Case {
        int entries;
        const char* first_row_after_drag;
        int beeps;
    };
    // Dragging the thumb to the end of the track (top 96 to 193).
    for (const Case c : {Case{14, "F01.PCX", 1}, Case{15, "F02.PCX", 0}}) {
        SCOPED_TRACE(c.entries);
        std::filesystem::remove_all(drive.host_dir());
        std::filesystem::create_directories(drive.host_dir());
        for (int i = 1; i <= c.entries; ++i) {
            char file[16];
            std::snprintf(file, sizeof file, "F%02d.PCX", i);
            make_file(file);
        }
        start("snap " + path("before.png") + "\ndrag 193 100 193 197 1\nwait 1\nsnap " + path("after.png") +
              "\n" + click_cancel);
        std::strcpy(where, "T:\\*.*");
        EXPECT_EQ(run(""), 0);
        const Picture before = snapshot("before.png");
        // An enabled bar draws its thumb with a white inner edge.
        EXPECT_EQ(before.at(187, 97), c.entries > 14 ? white : grey);
        expect_first_row(snapshot("after.png"), c.first_row_after_drag);
        EXPECT_EQ(beeps(), c.beeps);
    }
}

// Each wheel notch scrolls the list as a click on an arrow of its bar.
TEST_F(FileSelectorTest, TheWheelScrollsTheListAsTheArrowsDo) {
    for (int i = 1; i <= 30; ++i) {
        char file[16];
        std::snprintf(file, sizeof file, "F%02d.PCX", i);
        make_file(file);
    }
    const std::string second_arrow = "click 193 214\nwait 1\n", first_arrow = "click 193 87\nwait 1\n";
    struct Run {
        const char* name;
        std::string moves;
    };
    const Run runs[] = {
        {"wheel", "wait 1\nwheel 3\nwait 1\nsnap " + path("down.png") + "\nwheel -1\nwait 1\nsnap " +
                      path("up.png") + "\n"},
        {"arrows", second_arrow + second_arrow + second_arrow + "snap " + path("down-arrows.png") + "\n" +
                       first_arrow + "snap " + path("up-arrows.png") + "\n"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        start(r.moves + click_cancel);
        std::strcpy(where, "T:\\*.*");
        EXPECT_EQ(run(""), 0);
        EXPECT_EQ(beeps(), 0);
    }
    expect_first_row(snapshot("up.png"), "F03.PCX");
    EXPECT_TRUE(snapshot("down.png") == snapshot("down-arrows.png"));
    EXPECT_TRUE(snapshot("up.png") == snapshot("up-arrows.png"));
}

TEST_F(FileSelectorTest, ALongPathShowsItsTailAndAPathThatWouldNotFitIsRefused) {
    std::string host = "ABCDEFGH";
    for (int i = 1; i < 9; ++i) host += "/ABCDEFGH";
    make_dir(host);
    const std::string eighth = host.substr(0, host.size() - 9);
    make_file(eighth + "/X.PCX");
    std::string dos = "T:\\";
    for (int i = 0; i < 8; ++i) dos += "ABCDEFGH\\";
    dos += "*.*"; // 78 characters: a ninth directory would not fit
    std::strcpy(where, dos.c_str());
    // X.PCX, \.., \ABCDEFGH
    start("snap " + path("start.png") + "\n" + double_click_row(2) + "snap " + path("refused.png") + "\n" +
          click_notice_ok + double_click_row(0));
    EXPECT_EQ(run(""), 'X');
    EXPECT_STREQ(where, dos.c_str());
    EXPECT_STREQ(name, "X.PCX");

    expect_path_box(snapshot("start.png"), dos.substr(dos.size() - 35));
    expect_text(snapshot("refused.png"), corner + 64, corner + 18, "Path too long", light_grey);
}

TEST_F(FileSelectorTest, TypedNamesPassTheFileNameFilterAndEscCancels) {
    make_file("A.PCX");
    // Click into the name field, type, then Enter.
    start("click 240 86\ntype pic*[\\.gif\nkey Enter\n");
    EXPECT_EQ(run("T"), 'P');
    EXPECT_STREQ(name, "PIC.GIF");
    start("key Esc\n");
    EXPECT_EQ(run("T"), 0);
    EXPECT_STREQ(name, "");
}

} // namespace

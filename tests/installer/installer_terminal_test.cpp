// The real installer in a real terminal, on fixture files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "tests/installer/installer_fixtures.h"
#include "tests/installer/terminal_session.h"
#include "tests/support/run_command.h"

namespace {

const std::string alpha = screen_driver_data("Alpha 640");
const std::string beta = screen_driver_data("Beta 800");
const FixtureEntry icon{"ICON", 0, "icon data"};

bool same_block(const ConfigBlock& a, const ConfigBlock& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class InstallerTerminalTest : public ::testing::Test {
protected:
    TempDrive drive;
    ConfigBlock block = shipped_block();
    std::unique_ptr<TerminalSession> terminal;

    std::string host(const char* name) const { return drive.host(name); }

    void write_files(bool with_screen_library, bool with_printer_library,
                     const std::vector<FixtureEntry>& resources = {icon, {"VGAD", 1, alpha}}) {
        write_program_file(host("KSTV.EXE"), block);
        write_resource_file(drive.dos("KSTV.RES"), resources);
        if (with_screen_library)
            write_resource_file(drive.dos("KSTVDRVR.RES"),
                                {{"VGAD", 0, alpha},
                                 {"VGAD", 1, screen_driver_data("Wrong kind", "QUILXXXX")},
                                 {"VGAD", 2, beta}});
        if (with_printer_library)
            write_resource_file(drive.dos("KSTVPDR.RES"), {{"PDRV", 0, printer_driver_data("Needle 9")}});
    }

    void start() {
        terminal = std::make_unique<TerminalSession>(drive.host_dir(), KSTV_INSTALLER_PATH);
        ASSERT_TRUE(terminal->started());
    }
    void start_at_menu() {
        start();
        ASSERT_TRUE(terminal->wait_for("Select an installation page")) << terminal->screen();
    }
    // Keys of the defaults page, waiting for each to take effect.
    void open_defaults() {
        terminal->keys({"F1"});
        ASSERT_TRUE(terminal->wait_for("RUN TIME DEFAULTS")) << terminal->screen();
    }
    // Enter on the current edit item, erase its text, type text, Enter.
    void edit_current(int row, const std::string& text, int width) {
        terminal->keys({"Enter"});
        ASSERT_TRUE(TerminalSession::wait_until([&] {
            return terminal->row(row).find('_') != std::string::npos;
        })) << terminal->screen();
        terminal->keys({"Escape"});
        ASSERT_TRUE(terminal->wait_for(std::string(width, '_'))) << terminal->screen();
        terminal->type(text);
        terminal->keys({"Enter"});
        ASSERT_TRUE(TerminalSession::wait_until([&] {
            return terminal->row(row).find('_') == std::string::npos;
        })) << terminal->screen();
    }
    bool printed(const std::string& text) { return terminal->transcript().find(text) != std::string::npos; }
    int finish(const std::vector<std::string>& keys) {
        terminal->keys(keys);
        return terminal->wait_for_exit();
    }
};

struct MenuCase {
    const char* what;
    bool screen_library;
    bool printer_library;
};

TEST_F(InstallerTerminalTest, DriverPagesAreOfferedOnlyForOpenLibraries) {
    const MenuCase cases[] = {
        {"no libraries", false, false},
        {"screen drivers only", true, false},
        {"printer drivers only", false, true},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(host("KSTVDRVR.RES"));
        std::filesystem::remove(host("KSTVPDR.RES"));
        write_files(c.screen_library, c.printer_library);
        const std::string program_before = read_host_file(host("KSTV.EXE"));
        start_at_menu();
        EXPECT_EQ(terminal->row(1), "   KST 256 installer version 2.0");
        EXPECT_EQ(terminal->row(10), "    F1: RUN TIME DEFAULTS");
        EXPECT_EQ(terminal->row(11), c.screen_library ? "    F2: EDIT SCREEN DRIVERS" : "");
        EXPECT_EQ(terminal->row(12), c.printer_library ? "    F3: EDIT PRINTERS" : "");
        EXPECT_EQ(terminal->row(13), "    F9: ABORT");
        EXPECT_EQ(terminal->row(14), "   F10: SAVE CONFIGURATION");
        EXPECT_EQ(terminal->row(25), "   Select an installation page");
        // A missing page's key does nothing: F9 then still aborts at once.
        terminal->keys({c.screen_library ? "F3" : "F2", "F9"});
        EXPECT_EQ(terminal->wait_for_exit(), 0);
        EXPECT_TRUE(printed("Aborted"));
        EXPECT_FALSE(printed("Warning!"));
        EXPECT_EQ(read_host_file(host("KSTV.EXE")), program_before);
        terminal.reset();
    }
}

TEST_F(InstallerTerminalTest, WithoutTheResourceFileNoDriverPageIsOffered) {
    write_files(true, true);
    std::filesystem::remove(host("KSTV.RES"));
    start_at_menu();
    EXPECT_EQ(terminal->row(11), "");
    EXPECT_EQ(terminal->row(12), "");
    EXPECT_EQ(finish({"F2", "F9"}), 0);
}

TEST_F(InstallerTerminalTest, TheDefaultsPageShowsEveryItemAndItsKeys) {
    block.macbinary_flags = 1;
    block.menu_type = 0;
    write_files(false, false);
    start_at_menu();
    open_defaults();
    EXPECT_EQ(terminal->row(1),
              "   Kestrane 256 installer version 2.0"
              "                      RUN TIME DEFAULTS");
    EXPECT_EQ(terminal->row(3), "              Default printer: Dot matrix");
    EXPECT_EQ(terminal->row(7), "             Macbinary header: YES");
    EXPECT_EQ(terminal->row(19), "                    Menu type:");
    EXPECT_EQ(terminal->row(22), "              Path to KST.RES: C:\\KST\\");
    EXPECT_EQ(terminal->row(25),
              "   \u21A8 moves, \u25C4\u2500\u2518 toggles or edits, Esc aborts, "
              "F10 saves changes");
    // The current item's label is inverse, the title bar too.
    const std::string styled = terminal->screen(true);
    EXPECT_NE(styled.find("\x1b[7m           Default printer:\x1b[0m"), std::string::npos) << styled;
    EXPECT_NE(styled.find("\x1b[7m   Kestrane 256 installer"), std::string::npos) << styled;
    terminal->keys({"Up"});
    EXPECT_TRUE(terminal->wait_for("\x1b[7m           Path to KST.RES:", true)) << terminal->screen(true);
    EXPECT_EQ(terminal->screen(true).find("\x1b[7m           Default printer:"), std::string::npos);
    EXPECT_EQ(finish({"Escape", "F9"}), 0);
}

TEST_F(InstallerTerminalTest, EditsAreValidatedAndSavedWithF10) {
    block.macbinary_flags = 1;
    block.menu_type = 0;
    block.reserved_12 = 0x1234;
    for (size_t i = 0; i < sizeof block.reserved_170; ++i)
        block.reserved_170[i] = static_cast<uint8_t>(i + 1);
    write_files(false, false);
    const std::string before = read_host_file(host("KSTV.EXE"));
    start_at_menu();
    open_defaults();

    terminal->keys({"Down", "Down"});
    edit_current(5, "40000", 5);
    EXPECT_EQ(terminal->row(5), "            Default new width: 640");
    terminal->keys({"Down"});
    edit_current(6, "600", 5);
    EXPECT_EQ(terminal->row(6), "            Default new depth: 600");
    terminal->keys({"Down", "Enter"});
    ASSERT_TRUE(terminal->wait_for_row(7, "             Macbinary header: NO")) << terminal->screen();
    terminal->keys({"End"});
    edit_current(22, "c:\\pics", 48);
    EXPECT_EQ(terminal->row(22), "              Path to KST.RES: C:\\PICS\\");
    terminal->keys({"Up", "Up", "Up", "Enter"});
    terminal->keys({"Home", "Enter"});
    ASSERT_TRUE(terminal->wait_for_row(3, "              Default printer: LaserJet 75 DPI"))
        << terminal->screen();
    EXPECT_EQ(terminal->row(19), "                    Menu type:");

    terminal->keys({"F10"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F10"}), 0);
    EXPECT_TRUE(printed("KSTV.EXE updated."));

    ConfigBlock expected = block;
    expected.new_depth = 600;
    expected.macbinary_flags = 3;
    expected.default_printer = 0;
    std::strcpy(expected.resource_path, "C:\\PICS\\");
    const std::string after = read_host_file(host("KSTV.EXE"));
    EXPECT_TRUE(same_block(block_in_program_file(host("KSTV.EXE")), expected));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(0, fixture_block_offset), before.substr(0, fixture_block_offset));
    EXPECT_EQ(after.substr(fixture_block_offset + sizeof block),
              before.substr(fixture_block_offset + sizeof block));
}

TEST_F(InstallerTerminalTest, EscOnTheDefaultsPageTakesBackItsChanges) {
    write_files(false, false);
    const std::string before = read_host_file(host("KSTV.EXE"));
    start_at_menu();
    open_defaults();
    terminal->keys({"Down", "Enter"});
    ASSERT_TRUE(terminal->wait_for_row(4, "                 Printer port: LPT2"));
    terminal->keys({"Escape"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    open_defaults();
    EXPECT_EQ(terminal->row(4), "                 Printer port: LPT1");
    terminal->keys({"Escape"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F10"}), 0);
    EXPECT_TRUE(printed("KSTV.EXE updated."));
    EXPECT_EQ(read_host_file(host("KSTV.EXE")), before);
}

TEST_F(InstallerTerminalTest, AnEmptyPathIsFilledWithTheCurrentDirectory) {
    block.resource_path[0] = '\0';
    write_files(false, false);
    start_at_menu();
    open_defaults();
    // The folder is the root of the test's drive T:.
    EXPECT_EQ(terminal->row(22), "              Path to KST.RES: T:\\");
    EXPECT_EQ(finish({"F10", "F10"}), 0);
    EXPECT_STREQ(block_in_program_file(host("KSTV.EXE")).resource_path, "T:\\");
}

TEST_F(InstallerTerminalTest, EditingSwitchesTheCursorShape) {
    write_files(false, false);
    start_at_menu();
    open_defaults();
    terminal->keys({"Down", "Down", "Enter"});
    ASSERT_TRUE(terminal->wait_for("640__"));
    terminal->keys({"IC"});
    const auto has = [&](const char* control) {
        return TerminalSession::wait_until(
            [&] { return terminal->output_log().find(control) != std::string::npos; });
    };
    EXPECT_TRUE(has("\x1b[4 q")); // underline while editing
    EXPECT_TRUE(has("\x1b[2 q")); // block in insert mode
    EXPECT_EQ(finish({"Enter", "Escape", "F9"}), 0);
}

struct RefusedCase {
    const char* what;
    void (*damage)(ConfigBlock&);
    bool program_file_present;
    const char* message;
};

TEST_F(InstallerTerminalTest, AWrongProgramFileIsRefusedAndLeftUnchanged) {
    const RefusedCase cases[] = {
        {"version 2.0.101", [](ConfigBlock& b) { b.version_letter = 101; }, true,
         "Incorrect installer version."},
        {"no tag", [](ConfigBlock& b) { b.tag[3] = 'V'; }, true, "Error locating configuration block."},
        {"no program file", [](ConfigBlock&) {}, false, "Error locating KSTV.EXE."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        block = shipped_block();
        c.damage(block);
        write_files(true, true);
        if (!c.program_file_present) std::filesystem::remove(host("KSTV.EXE"));
        const std::string before = c.program_file_present ? read_host_file(host("KSTV.EXE")) : "";
        start();
        EXPECT_EQ(terminal->wait_for_exit(), 1);
        EXPECT_TRUE(printed(c.message)) << terminal->transcript();
        if (c.program_file_present) {
            EXPECT_EQ(read_host_file(host("KSTV.EXE")), before);
        }
        terminal.reset();
    }
}

// Without a terminal the installer stops after opening both libraries; it
// closes them again (the sanitizer build's leak check fails the run if not).
TEST_F(InstallerTerminalTest, WithoutATerminalItStopsAndFreesWhatItOpened) {
    write_files(true, true);
    const std::string before = read_host_file(host("KSTV.EXE"));
    const CommandOutcome outcome =
        run_command("cd '" + drive.host_dir() + "' && " + KSTV_INSTALLER_PATH + " </dev/null");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "The installer needs a terminal.\r\n");
    EXPECT_EQ(read_host_file(host("KSTV.EXE")), before);
}

TEST_F(InstallerTerminalTest, F9AfterChangingTheScreenDriverKeepsItAndTheBlock) {
    write_files(true, false);
    const std::string program_before = read_host_file(host("KSTV.EXE"));
    start_at_menu();
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->wait_for("to use this selection")) << terminal->screen();
    EXPECT_EQ(terminal->row(3), "     None");
    EXPECT_EQ(terminal->row(4), "   \u2261 Alpha 640");
    EXPECT_EQ(terminal->row(5), "     Beta 800"); // the entry of another signature is not listed
    EXPECT_EQ(terminal->row(6), "");
    EXPECT_EQ(terminal->row(25),
              "   \u21A8 to move, \u25C4\u2500\u2518 to select, F9 to abort, "
              "F10 to use this selection");
    terminal->keys({"Down", "Enter"});
    ASSERT_TRUE(terminal->wait_for_row(5, "   \u2261 Beta 800")) << terminal->screen();
    EXPECT_EQ(terminal->row(4), "     Alpha 640");
    terminal->keys({"F10"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F9"}), 0);
    EXPECT_TRUE(printed("Aborted"));
    EXPECT_EQ(read_resource_file(drive.dos("KSTV.RES")),
              (std::vector<FixtureEntry>{icon, {"VGAD", 1, beta}}));
    EXPECT_EQ(read_host_file(host("KSTV.EXE")), program_before);
}

TEST_F(InstallerTerminalTest, NoneRemovesTheScreenDriverAndTheWarningFollows) {
    write_files(true, false);
    start_at_menu();
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->wait_for("to use this selection"));
    terminal->keys({"Up", "Enter"});
    ASSERT_TRUE(terminal->wait_for_row(3, "   \u2261 None")) << terminal->screen();
    terminal->keys({"F10"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F9"}), 0);
    EXPECT_TRUE(
        printed("Aborted\n\nWarning!\nYou have not installed a Kestrane 256 screen driver. "
                "You will\nnot be able to run Kestrane without a driver installed. See the\n"
                "Kestrane 256 documentation for help with drivers.\n"))
        << terminal->transcript();
    EXPECT_EQ(read_resource_file(drive.dos("KSTV.RES")), (std::vector<FixtureEntry>{icon}));
}

TEST_F(InstallerTerminalTest, F10WithoutMovingCopiesTheDriverAgainToTheEnd) {
    write_files(true, false, {{"VGAD", 1, alpha}, icon});
    start_at_menu();
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->wait_for("to use this selection"));
    terminal->keys({"F10"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F9"}), 0);
    EXPECT_EQ(read_resource_file(drive.dos("KSTV.RES")),
              (std::vector<FixtureEntry>{icon, {"VGAD", 1, alpha}}));
}

// A resource file without write permission (which binds root too) still
// opens, for reading: the driver page is offered, and installing a driver
// is reported as a failed write with the file left as it was.
TEST_F(InstallerTerminalTest, AReadOnlyResourceFileReportsTheFailedWrite) {
    write_files(true, false);
    ASSERT_EQ(::chmod(host("KSTV.RES").c_str(), 0444), 0);
    const std::string resources_before = read_host_file(host("KSTV.RES"));
    start_at_menu();
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->wait_for("to use this selection")) << terminal->screen();
    terminal->keys({"Down", "Enter", "F10"});
    ASSERT_TRUE(terminal->wait_for(" Error writing new resource to KSTV.RES")) << terminal->screen();
    terminal->keys({"Enter"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page")) << terminal->screen();
    EXPECT_EQ(finish({"F9"}), 0);
    EXPECT_EQ(read_host_file(host("KSTV.RES")), resources_before);
}

TEST_F(InstallerTerminalTest, AnUnknownInstalledDriverIsMarkedOnNone) {
    write_files(true, false, {{"VGAD", 1, screen_driver_data("Homemade")}});
    start_at_menu();
    terminal->keys({"F2"});
    ASSERT_TRUE(terminal->wait_for("to use this selection"));
    EXPECT_EQ(terminal->row(3), "   \u2261 None");
    EXPECT_EQ(terminal->row(4), "     Alpha 640");
    EXPECT_TRUE(terminal->wait_for("   \x1b[7m\u2261 None", true)) << terminal->screen(true);
    terminal->keys({"F9"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F9"}), 0);
    EXPECT_EQ(read_resource_file(drive.dos("KSTV.RES")),
              (std::vector<FixtureEntry>{{"VGAD", 1, screen_driver_data("Homemade")}}));
}

TEST_F(InstallerTerminalTest, ThePrinterPageInstallsTheChosenPrinter) {
    write_files(false, true);
    start_at_menu();
    terminal->keys({"F3"});
    ASSERT_TRUE(terminal->wait_for("to use this selection"));
    EXPECT_EQ(terminal->row(3), "   \u2261 None");
    EXPECT_EQ(terminal->row(4), "     Needle 9");
    terminal->keys({"Down", "Enter"});
    ASSERT_TRUE(terminal->wait_for_row(4, "   \u2261 Needle 9"));
    terminal->keys({"F10"});
    ASSERT_TRUE(terminal->wait_for("Select an installation page"));
    EXPECT_EQ(finish({"F10"}), 0);
    EXPECT_TRUE(printed("KSTV.EXE updated."));
    EXPECT_EQ(
        read_resource_file(drive.dos("KSTV.RES")),
        (std::vector<FixtureEntry>{icon, {"VGAD", 1, alpha}, {"PDRV", 0, printer_driver_data("Needle 9")}}));
}

} // namespace

#include "commands/print_command.h"

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "platform/bios_keyboard.h"
#include "print/printer_types.h"
#include "resources/config_block.h"
#include "tests/print/print_fixture.h"
#include "screen/screen_driver.h"
#include "ui/button.h"

namespace {

// Where the dialog's controls lie for the types the resource file offers.
struct DialogPlaces {
    int bottom;
    std::string click_type(int j) const { return at(76, 74 + 20 * j); }
    std::string click_copies() const { return at(148, bottom - 77); }
    std::string click_ok() const { return at(ok.left + 4, ok.top + 4); }
    std::string click_cancel() const { return at(cancel.left + 4, cancel.top + 4); }
    Rect ok{}, cancel{};

    // The click alone, with nothing after it.
    std::string press_ok() const { return click(ok.left + 4, ok.top + 4); }

    static std::string click(int x, int y) {
        return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    static std::string at(int x, int y) { return click(x, y) + "wait 2\n"; }
};

class PrintCommandTest : public PrintTest {
protected:
    DialogPlaces places() const {
        PrinterModeName names[printer_type_count];
        PrinterDriver* driver = load_printer_driver();
        const uint16_t types = printer_type_names(driver, names);
        release_printer_driver(driver);
        DialogPlaces p{148 + 20 * types};
        button_rect(p.ok, "Ok", 64, static_cast<int16_t>(p.bottom - 23));
        button_rect(p.cancel, "Cancel", static_cast<int16_t>(p.ok.right + 8), p.ok.top);
        return p;
    }
    void run_print(const std::string& script) {
        start_program(script);
        make_picture(8, 1, 1, [](int, int) { return 1; });
        print_command(0, 0);
    }
};

TEST_F(PrintCommandTest, ShowsTheTitleTypesAndCopies) {
    const DialogPlaces p = places();
    run_print("wait 2\n" + snap("dialog.png") + p.click_cancel());
    const Picture shot = snapshot("dialog.png");
    EXPECT_TRUE(shows_text(shot, 64, 46, "Print"));
    EXPECT_TRUE(shows_text(shot, 72, p.bottom - 80, "Copies: "));
    EXPECT_EQ(0, beeps());
}

TEST_F(PrintCommandTest, ATypeChosenAndThenCancelledStaysTheType) {
    config_block.default_printer = 0;
    const DialogPlaces p = places();
    run_print(p.click_type(5) + p.click_cancel());
    EXPECT_EQ(5, config_block.default_printer);
    EXPECT_EQ("", printed());
}

TEST_F(PrintCommandTest, APictureNeverOpenedPrintsNothing) {
    start_program(places().click_ok());
    print_command(0, 0);
    EXPECT_EQ("", printed());
    EXPECT_EQ(0, app_state.picture_open);
}

TEST_F(PrintCommandTest, PrintsWhatTheCanvasShowsNotYetStored) {
    config_block.default_printer = 0;
    const DialogPlaces p = places();
    start_program(p.click_ok());
    open_picture(8, 1); // pixel x is colour x: dark greys, no light dots
    const Point origin = canvas_place.origin;
    screen_driver.fill_rect(origin.x, origin.y, static_cast<int16_t>(origin.x + 7), origin.y, 255);
    app_state.canvas_newer = 0xFF;
    print_command(0, 0);
    EXPECT_EQ(0, app_state.canvas_newer);
    EXPECT_EQ(255, picture_pixel(3, 0));
    // White: light but for x = 7 on row 0, so one dot.
    EXPECT_NE(std::string::npos, printed().find("\033*b1W\x01\033*rB"));
}

TEST_F(PrintCommandTest, KeysTypedDuringTheJobAreDiscardedAfterTheDialog) {
    config_block.default_printer = 0;
    const DialogPlaces p = places();
    // The keys arrive at the job's first poll; its one row reads one of them.
    run_print(p.press_ok() + "type abcd\n");
    EXPECT_NE(std::string::npos, printed().find("\033*rB"));
    EXPECT_FALSE(bios_key_waiting());
}

struct CopiesCase {
    const char* typed;
    const char* copies_command;
};

class PrintCopiesTest : public PrintCommandTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(PrintCopiesTest, TypedCopiesAreKeptBetweenOneAnd99) {
    config_block.default_printer = 0;
    const DialogPlaces p = places();
    // Keys reach the field one a poll.
    run_print(p.click_copies() + "key End Backspace Backspace Backspace\nwait 10\ntype " + GetParam().typed +
              "\nwait 10\n" + p.click_ok());
    const std::string out = printed();
    EXPECT_NE(std::string::npos, out.find(GetParam().copies_command)) << ::testing::PrintToString(out);
}

INSTANTIATE_TEST_SUITE_P(Copies, PrintCopiesTest,
                         ::testing::Values(CopiesCase{"0", "\033&l1X\f"}, CopiesCase{"150", "\033&l99X\f"},
                                           CopiesCase{"42", "\033&l42X\f"}),
                         [](const ::testing::TestParamInfo<CopiesCase>& param_info) {
                             return std::string("typed_") + param_info.param.typed;
                         });

} // namespace

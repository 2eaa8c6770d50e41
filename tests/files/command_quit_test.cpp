// File > Quit: which question it asks, and when the program ends.
#include <string>

#include "commands/command_quit.h"
#include "paint/tool_state.h"
#include "imagemem/bitmap.h"
#include "tests/files/command_fixture.h"

namespace {

using QuitCommandTest = CommandTest;

TEST_F(QuitCommandTest, AsksTheSaveQuestionOnlyForAModifiedPicture) {
    struct Case {
        bool picture, modified;
        const char* answer;
        const char* question; // first line, and where
        int line_y;
        bool quits;
    };
    const Case cases[] = {
        {false, false, "key Enter\n", "Do you want to quit?", 92, true},
        {true, false, "key Esc\n", "Do you want to quit?", 92, false},
        {true, true, "click 110 125\n", "Do you want to save the", 82, true},  // No
        {true, true, "click 150 125\n", "Do you want to save the", 82, false}, // Cancel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " " + c.answer);
        start_program("wait 2\n" + snap("question.png") + std::string(c.answer) + "wait 2\n" +
                      snap("after.png"));
        if (c.picture) open_picture(40, 30);
        app_state.modified = c.modified ? -1 : 0;
        const Picture before = screen();
        quit_command();
        polls(3);
        EXPECT_TRUE(shows_text(snapshot("question.png"), 104, c.line_y, c.question));
        EXPECT_EQ(app_state.running == 0, c.quits);
        // One question only: after the answer the screen is as it was.
        EXPECT_TRUE(snapshot("after.png") == before);
        reset_app_state();
    }
}

} // namespace

// The undo history on the largest picture in extended memory: 50 brush
// strokes and 50 undos through the main loop keep the process's peak
// resident memory under 64 MiB, since only the changed rectangles are held,
// in extended memory like the picture.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/picture_setup.h"
#include "document/document.h"
#include "imagemem/bitmap.h"
#include "paint/tool_dispatch.h"
#include "platform/bios_keyboard.h"
#include "tests/app/app_fixture.h"
#include "tests/support/machine_memory.h"
#include "tests/support/resident_memory.h"

namespace {

constexpr uint16_t largest_side = 32759;
constexpr int strokes = 50;
constexpr double resident_limit_mib = 64;
constexpr uint16_t ctrl_z = 26;

// The fixture's tear-down releases the picture and the history before
// the member puts the memory managers back.
class UndoMemoryTest : public AppTest {
protected:
    MachineMemory memory;
};

// Strokes side by side across the canvas in the right-button colour (the
// new picture's rows are still black), each waiting for the release of the
// one before.
std::string stroke_script() {
    std::string script;
    for (int i = 0; i < strokes; ++i) {
        const int x = 100 + 10 * i;
        script += "drag " + std::to_string(x) + " 40 " + std::to_string(x + 20) + " 400 R\nwait 1\n";
    }
    return script;
}

TEST_F(UndoMemoryTest, FiftyStrokesAndUndosOnTheLargestPictureInXmsStayUnder64MiB) {
    // The manager's default total: the machine as it is shipped.
    unsetenv("KSTV_XMS_KB");
    xms_reset();
    MachineMemory::use_memory(image_memory_xms);
    select_back_end(image_memory_xms);
    start_program(stroke_script());
    const bool peak_was_reset = reset_peak_resident();
    const double resident_before = peak_resident_mib();

    picture = bitmap_create(largest_side, largest_side, 8, 0);
    ASSERT_NE(picture, nullptr);
    config_block.full_screen = 0;
    picture_setup();
    select_tool(tool_brush);
    const Picture before = screen();
    passes(strokes);
    EXPECT_EQ(undo_history.count, strokes);
    EXPECT_NE(screen(), before);
    for (int i = 0; i < strokes; ++i) {
        bios_key_push(ctrl_z);
        passes(1);
    }
    EXPECT_EQ(undo_history.done, 0);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(beeps(), 0);

    const double peak = peak_resident_mib();
    std::printf(
        "XMS %u x %u: %d strokes holding %llu bytes, %d undos, peak resident %.1f MiB "
        "(%.1f MiB before the picture%s)\n",
        largest_side, largest_side, strokes, static_cast<unsigned long long>(undo_history.used), strokes,
        peak, resident_before, peak_was_reset ? "" : "; the peak could not be reset");
    EXPECT_LT(peak, resident_limit_mib);
}

} // namespace

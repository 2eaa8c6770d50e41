// The program at the larger screen sizes of the driver library: dialogs
// and menus keep their places and look, and the canvas uses the room.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/installed_program_test.h"

namespace {

class ScreenSizesTest : public InstalledProgramTest {
protected:
    // The New dialog, the File menu and the new picture's canvas, snapped.
    void run_session(const std::string& resources, const std::string& prefix) {
        std::filesystem::copy_file(resources, drive.host("KSTV.RES"),
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string script = "wait 5\nsnap " + prefix +
                                   "new.png\nkey Enter\nwait 20\n"
                                   "snap " +
                                   prefix +
                                   "canvas.png\nclick 84 4\nwait 3\n"
                                   "snap " +
                                   prefix +
                                   "file.png\nclick 600 460\nwait 3\n"
                                   "key Alt+Q\nwait 10\nkey Enter\nwait 10\n";
        const CommandOutcome outcome = run_script(script, "/NEW");
        ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    }

    // ImageMagick's answer about a snapshot in the drive's folder.
    std::string magick(const std::string& command) {
        const CommandOutcome outcome = run_command("cd " + drive.host_dir() + " && " + command + " 2>&1");
        return outcome.output;
    }
    std::string pixel(const std::string& snap, int x, int y) {
        return magick("convert " + snap + " -format '%[pixel:p{" + std::to_string(x) + "," +
                      std::to_string(y) + "}]' info:");
    }
    // Pixels that differ between the same area (an ImageMagick geometry)
    // of two snapshots.
    std::string differing(const std::string& one, const std::string& other, const std::string& area) {
        magick("convert " + one + " -crop " + area + " +repage one.png");
        magick("convert " + other + " -crop " + area + " +repage other.png");
        return magick("compare -metric AE one.png other.png null:");
    }
};

TEST_F(ScreenSizesTest, DialogsAndMenusKeepTheirPlacesAndTheCanvasShowsTheWholePicture) {
    ASSERT_NO_FATAL_FAILURE(run_session(KSTV_SMOKE_RESOURCES, "small-"));
    struct Size {
        const char* size;
        const char* resources; // in KSTV_SMOKE_RESOURCES_DIR
    };
    for (const Size s :
         {Size{"1280x720", "SZ720.RES"}, Size{"1280x1024", "SZ1024.RES"}, Size{"1920x1080", "SZ1080.RES"}}) {
        const std::string size = s.size;
        SCOPED_TRACE(size);
        const std::string prefix = size + "-";
        ASSERT_NO_FATAL_FAILURE(
            run_session(std::string(KSTV_SMOKE_RESOURCES_DIR) + "/" + s.resources, prefix));
        EXPECT_EQ(magick("identify -format '%wx%h' " + prefix + "new.png"), size);
        EXPECT_EQ(differing(prefix + "new.png", "small-new.png", "640x480+0+0"), "0");
        // The File menu and the menu bar over the canvas, left of where
        // the small screen's scroll bar starts.
        EXPECT_EQ(differing(prefix + "file.png", "small-file.png", "600x200+0+0"), "0");
        // The 640 x 480 picture from (88, 16), white, whole, with its frame
        // after it and no scroll bar.
        const std::string white = "srgb(255,255,255)", black = "srgb(0,0,0)";
        EXPECT_EQ(pixel(prefix + "canvas.png", 88 + 639, 16 + 479), white);
        EXPECT_EQ(pixel(prefix + "canvas.png", 88 + 640, 16 + 479), black);
        EXPECT_EQ(pixel(prefix + "canvas.png", 88 + 639, 16 + 480), black);
    }
}

} // namespace

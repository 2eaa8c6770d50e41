// The installed programs, run by an ordinary user who owns none of the
// installed files: they paint, open and save pictures in the user's own
// folder, convert them, and the installer says it needs write access.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/host_bytes.h"
#include "tests/support/run_command.h"
#include "tests/support/session_scripts.h"

namespace {

namespace fs = std::filesystem;

std::string new_temporary_folder() {
    std::string pattern = (fs::temp_directory_path() / "kvXXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

class InstallTest : public ::testing::Test {
protected:
    std::string prefix = new_temporary_folder();
    std::string user_folder = new_temporary_folder();
    const passwd* user = getpwnam("nobody");

    void SetUp() override {
        if (geteuid() != 0 || user == nullptr) GTEST_SKIP() << "needs root and the user nobody";
        ASSERT_FALSE(prefix.empty() || user_folder.empty());
        fs::permissions(prefix, fs::perms(0755));
        ASSERT_EQ(chown(user_folder.c_str(), user->pw_uid, user->pw_gid), 0);
        const CommandOutcome installed = run_command("cmake --install " KSTV_BUILD_DIR " --prefix " + prefix);
        ASSERT_EQ(installed.status, 0) << installed.output;
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(prefix, ignored);
        fs::remove_all(user_folder, ignored);
    }

    std::string home() const { return prefix + "/share/kestrane256"; }

    // The command run in the user's folder as that user, with that folder
    // as home.
    CommandOutcome as_user(const std::string& command) const {
        return run_command("cd " + user_folder + " && setpriv --reuid=" + std::to_string(user->pw_uid) +
                           " --regid=" + std::to_string(user->pw_gid) +
                           " --clear-groups env HOME=" + user_folder + " " + command);
    }

    // The installed paint program through its launcher, with a script.
    CommandOutcome paint(const std::string& script, const std::string& arguments) const {
        std::ofstream(user_folder + "/script") << script;
        return as_user("KSTV_SCRIPT=script KSTV_LOG=log KSTV_POLL_LIMIT=20000 " + prefix + "/bin/kstv " +
                       arguments);
    }
};

TEST_F(InstallTest, InstallsTheDistFolderLaunchersDesktopEntryAndIcon) {
    for (const char* launcher : {"kstv", "kstvconv", "kstv-installer"}) {
        SCOPED_TRACE(launcher);
        const fs::path path = fs::path(prefix) / "bin" / launcher;
        ASSERT_TRUE(fs::exists(path));
        EXPECT_NE(fs::status(path).permissions() & fs::perms::others_exec, fs::perms::none);
    }
    for (const char* file : {"KSTV.EXE", "installer", "kstvconv", "KSTV.RES", "KSTVDRVR.RES", "KSTVPDR.RES"})
        EXPECT_TRUE(fs::exists(home() + "/" + file)) << file;
    EXPECT_TRUE(fs::exists(prefix + "/share/icons/hicolor/scalable/apps/kestrane256.svg"));
    const std::string entry = read_host_file(prefix + "/share/applications/kestrane256.desktop");
    EXPECT_NE(entry.find("\nExec=" + prefix + "/bin/kstv %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=kestrane256\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=image/x-pcx;"), std::string::npos) << entry;
    // The desktop opens every format the modules read with the program.
    for (const char* type : {"image/vnd.zbrush.pcx;", "image/bmp;", "image/gif;", "image/tiff;",
                             "image/x-ilbm;", "image/x-macpaint;", "image/png;"})
        EXPECT_NE(entry.find(type), std::string::npos) << type;
    const CommandOutcome valid =
        run_command("desktop-file-validate " + prefix + "/share/applications/kestrane256.desktop");
    EXPECT_EQ(valid.status, 0) << valid.output;
    EXPECT_EQ(valid.output, "");
}

TEST_F(InstallTest, AUserWhoCannotWriteThereLeavesTheInstallerAloneAndPaintsInTheirOwnFolder) {
    // The headless driver's resource file in place of the window's, so a
    // script drives the program; it stays root's like every installed file.
    fs::copy_file(KSTV_SMOKE_RESOURCES, home() + "/KSTV.RES", fs::copy_options::overwrite_existing);
    EXPECT_NE(as_user("touch " + home() + "/KSTV.RES").status, 0) << "the user may write there";

    const CommandOutcome painted = paint(new_picture_with_a_line + quit_saving_as("LINE.PCX"), "/NEW");
    ASSERT_EQ(painted.status, 0) << painted.output << read_host_file(user_folder + "/log");
    ASSERT_TRUE(fs::exists(user_folder + "/LINE.PCX")) << painted.output;
    const std::string first_save = read_host_file(user_folder + "/LINE.PCX");

    // Opened by its host path, painted on, saved over (Ok to overwrite).
    const CommandOutcome reopened = paint(
        "wait 20\nclick 61 68\nwait 3\ndrag 150 300 400 100\nwait 3\nkey Alt+S\nwait 10\nkey Enter\n"
        "wait 20\nkey Alt+Q\nwait 10\nkey Enter\nwait 10\n",
        user_folder + "/LINE.PCX");
    EXPECT_EQ(reopened.status, 0) << reopened.output << read_host_file(user_folder + "/log");
    EXPECT_TRUE(read_host_file(user_folder + "/LINE.PCX") != first_save) << "the second line was not saved";

    const CommandOutcome converted = as_user(prefix + "/bin/kstvconv LINE.PCX LINE.BMP");
    EXPECT_EQ(converted.status, 0) << converted.output;
    EXPECT_TRUE(fs::exists(user_folder + "/LINE.BMP"));

    const CommandOutcome installer = as_user(prefix + "/bin/kstv-installer");
    EXPECT_NE(installer.status, 0);
    EXPECT_NE(installer.output.find("The installer needs write access to KSTV.EXE."), std::string::npos)
        << installer.output;
}

} // namespace

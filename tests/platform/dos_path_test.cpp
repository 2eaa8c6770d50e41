#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include "platform/dos_path.h"
#include "tests/platform/dos_temp_drive.h"

namespace {

using DosPath = DosTempDrive;

std::string existing(const char* dos_path) {
    std::string host;
    return dos_path_to_host(dos_path, DosPathUse::existing, &host) ? host : "(none)";
}

std::string created(const char* dos_path) {
    std::string host;
    return dos_path_to_host(dos_path, DosPathUse::create, &host) ? host : "(none)";
}

std::string dos_form(const std::string& host_path) {
    std::string dos;
    return dos_path_from_host(host_path, &dos) ? dos : "(none)";
}

TEST_F(DosPath, ResolvesNamesWithoutRegardToCase) {
    make_dir("Pics");
    make_file("Pics/photo.pcx");
    EXPECT_EQ(existing("T:\\PICS\\PHOTO.PCX"), host("Pics/photo.pcx"));
    EXPECT_EQ(existing("t:/pics/Photo.pcx"), host("Pics/photo.pcx"));
    EXPECT_EQ(existing("T:\\PICS\\"), host("Pics"));
    EXPECT_EQ(existing("T:\\PICS\\OTHER.PCX"), "(none)");
}

TEST_F(DosPath, LongNamesAreReachedOnlyThroughAliases) {
    make_dir("My Pictures");
    make_file("My Pictures/holiday picture.pcx");
    EXPECT_EQ(existing("T:\\MYPICT~1\\HOLIDA~1.PCX"), host("My Pictures/holiday picture.pcx"));
    EXPECT_EQ(existing("T:\\My Pictures\\holiday picture.pcx"), "(none)");
    EXPECT_EQ(existing("T:\\MYPICTURES\\HOLIDA~1.PCX"), "(none)");
    EXPECT_EQ(dos_form(host("My Pictures/holiday picture.pcx")), "T:\\MYPICT~1\\HOLIDA~1.PCX");
}

TEST_F(DosPath, DotDotNeverLeavesTheDriveRoot) {
    make_dir("SUB");
    make_file("A.TXT");
    EXPECT_EQ(existing("T:\\..\\..\\A.TXT"), host("A.TXT"));
    EXPECT_EQ(existing("T:\\SUB\\..\\..\\..\\A.TXT"), host("A.TXT"));
    EXPECT_EQ(existing("T:\\SUB\\.\\..\\A.TXT"), host("A.TXT"));
    EXPECT_EQ(existing("T:\\.."), root_);
}

TEST_F(DosPath, UnmappedAndMissingDrivesFail) {
    EXPECT_EQ(existing("Q:\\A.TXT"), "(none)");
    EXPECT_FALSE(dos_drive_ready('Q' - 'A'));
    EXPECT_TRUE(dos_drive_ready(drive_t));
    EXPECT_FALSE(dos_set_current_drive('Q' - 'A'));
    std::string directory;
    EXPECT_FALSE(dos_current_directory('Q' - 'A' + 1, &directory));

    setenv("KSTV_DRIVE_U", host("gone").c_str(), 1);
    dos_path_reset();
    EXPECT_FALSE(dos_drive_ready('U' - 'A'));
    EXPECT_EQ(existing("U:\\"), "(none)");
    unsetenv("KSTV_DRIVE_U");
    dos_path_reset();
}

TEST_F(DosPath, CreatedFilesTakeUpperCaseOrTheExistingCase) {
    make_dir("sub");
    make_file("old.txt");
    make_file("Long Name.txt");
    EXPECT_EQ(created("T:\\NEW.TXT"), host("NEW.TXT"));
    EXPECT_EQ(created("t:\\sub\\new.txt"), host("sub/NEW.TXT"));
    EXPECT_EQ(created("T:\\OLD.TXT"), host("old.txt"));
    EXPECT_EQ(created("T:\\LONGNA~1.TXT"), host("Long Name.txt"));
    EXPECT_EQ(created("T:\\LONGNAME1.TXT"), "(none)");
    EXPECT_EQ(created("T:\\BAD+NAME.TXT"), "(none)");
    EXPECT_EQ(created("T:\\MISSING\\NEW.TXT"), "(none)");
    EXPECT_EQ(created("T:\\OLD.TXT\\NEW.TXT"), "(none)");
}

TEST_F(DosPath, CurrentDirectoryOfEachDrive) {
    make_dir("PICS/2024");
    make_file("PICS/PHOTO.PCX");
    std::string directory = "unset";
    ASSERT_TRUE(dos_current_directory(drive_t + 1, &directory));
    EXPECT_EQ(directory, "");

    ASSERT_TRUE(dos_change_directory("T:\\pics"));
    ASSERT_TRUE(dos_current_directory(drive_t + 1, &directory));
    EXPECT_EQ(directory, "PICS");
    EXPECT_NE(dos_current_drive(), drive_t) << "changing a drive's directory does not select the drive";

    ASSERT_TRUE(dos_set_current_drive(drive_t));
    EXPECT_EQ(existing("PHOTO.PCX"), host("PICS/PHOTO.PCX"));
    EXPECT_EQ(existing("T:PHOTO.PCX"), host("PICS/PHOTO.PCX"));
    ASSERT_TRUE(dos_change_directory("2024"));
    ASSERT_TRUE(dos_current_directory(0, &directory));
    EXPECT_EQ(directory, "PICS\\2024");
    EXPECT_EQ(existing("..\\PHOTO.PCX"), host("PICS/PHOTO.PCX"));
    EXPECT_EQ(existing("\\PICS"), host("PICS"));

    EXPECT_FALSE(dos_change_directory("..\\PHOTO.PCX"));
    EXPECT_FALSE(dos_change_directory("NOWHERE"));
    EXPECT_FALSE(dos_change_directory(""));
    ASSERT_TRUE(dos_current_directory(0, &directory));
    EXPECT_EQ(directory, "PICS\\2024");
    ASSERT_TRUE(dos_change_directory("\\"));
    ASSERT_TRUE(dos_current_directory(0, &directory));
    EXPECT_EQ(directory, "");
}

TEST_F(DosPath, StartsInTheDriveHoldingTheWorkingDirectory) {
    make_dir("Work Dir/Inner");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(host("Work Dir/Inner"));
    dos_path_reset();
    const uint8_t drive = dos_current_drive();
    std::string directory;
    const bool found = dos_current_directory(0, &directory);
    std::filesystem::current_path(previous);
    EXPECT_EQ(drive, drive_t);
    ASSERT_TRUE(found);
    EXPECT_EQ(directory, "WORKDI~1\\INNER");
}

TEST_F(DosPath, HostPathsInDosForm) {
    make_dir("dist");
    EXPECT_EQ(dos_form(host("dist")), "T:\\DIST");
    EXPECT_EQ(dos_form(root_), "T:\\");
    EXPECT_EQ(dos_form(host("dist/../dist/")), "T:\\DIST");
    EXPECT_EQ(dos_form(host("missing")), "(none)");

    // Without T: the host root drive C: holds the same directory.
    unsetenv("KSTV_DRIVE_T");
    dos_path_reset();
    const std::string on_c = dos_form(host("dist"));
    EXPECT_EQ(on_c.substr(0, 3), "C:\\");
    EXPECT_TRUE(on_c.ends_with("\\DIST")) << on_c;
    EXPECT_EQ(existing(on_c.c_str()), host("dist"));
}

TEST_F(DosPath, DriveSettingRemapsC) {
    make_file("a.txt");
    setenv("KSTV_DRIVE_C", root_.c_str(), 1);
    dos_path_reset();
    const std::string host_of_c = existing("C:\\A.TXT");
    unsetenv("KSTV_DRIVE_C");
    dos_path_reset();
    EXPECT_EQ(host_of_c, host("a.txt"));
    EXPECT_EQ(existing("C:\\"), "/");
}

// H: is the home folder unless its setting names another; HOME chooses it.
TEST_F(DosPath, HomeFolderIsDriveHUnlessItsSettingSaysOtherwise) {
    make_dir("home");
    make_dir("other");
    make_file("home/cat.pcx");
    make_file("other/dog.pcx");
    const std::string saved_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    struct Case {
        const char* drive_h; // null: unset
        const char* reached;
        const char* missing;
    };
    const Case cases[] = {
        {nullptr, "H:\\CAT.PCX", "H:\\DOG.PCX"},
        {"other", "H:\\DOG.PCX", "H:\\CAT.PCX"},
    };
    setenv("HOME", host("home").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        if (c.drive_h != nullptr)
            setenv("KSTV_DRIVE_H", host(c.drive_h).c_str(), 1);
        else
            unsetenv("KSTV_DRIVE_H");
        dos_path_reset();
        EXPECT_TRUE(dos_drive_ready('H' - 'A'));
        EXPECT_NE(existing(c.reached), "(none)");
        EXPECT_EQ(existing(c.missing), "(none)");
    }
    unsetenv("KSTV_DRIVE_H");
    dos_path_reset();
    EXPECT_EQ(dos_form(host("home/cat.pcx")), "H:\\CAT.PCX");
    setenv("HOME", saved_home.c_str(), 1);
    dos_path_reset();
}

} // namespace

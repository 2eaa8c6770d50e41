// The picture commands on the program's desktop (headless screen, menu
// bar, picture set-up), with the formats of the built KSTV.RES and a
// temporary drive T: as the picture folder.
#pragma once
#include <string>

#include "tests/app/app_fixture.h"
#include "tests/files/files_fixture.h"
#include "tests/support/temp_drive.h"

// "Ok" of a message box.
const std::string click_box_ok = "click 60 125\n";

class CommandTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The script line that snaps the screen into the test's folder.
    std::string snap(const std::string& name) const { return "snap " + path(name) + "\n"; }
    void write_picture_file(const std::string& name, const Bytes& bytes);
    bool host_file_exists(const std::string& name) const;
    Bytes drive_file(const std::string& name) const;
    bool drive_is_empty() const;
    // Text at (x, y) of a snapshot, black on light grey.
    bool shows_text(const Picture& shot, int x, int y, const char* text) const;

    TempDrive drive{'T'};
};

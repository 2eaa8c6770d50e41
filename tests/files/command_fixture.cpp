#include "tests/files/command_fixture.h"

#include <cstring>
#include <filesystem>

#include "app/directories.h"
#include "commands/command_state.h"
#include "imagemem/bitmap.h"
#include "resources/config_block.h"
#include "tests/files/built_resources.h"
#include "tests/support/host_bytes.h"

void CommandTest::SetUp() {
    AppTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(open_built_resources());
    config_block.image_memory = image_memory_dos;
    select_back_end(image_memory_dos);
    std::strcpy(config_block.drive_map, "T");
    set_current_file_type("PCX");
    std::strcpy(picture_dir, "T:\\");
    picture_name[0] = '\0';
}

void CommandTest::TearDown() {
    close_built_resources();
    AppTest::TearDown();
}

void CommandTest::write_picture_file(const std::string& name, const Bytes& bytes) {
    ASSERT_TRUE(write_host_bytes(drive.host(name), bytes)) << name;
}

bool CommandTest::host_file_exists(const std::string& name) const {
    return std::filesystem::exists(drive.host(name));
}

Bytes CommandTest::drive_file(const std::string& name) const { return read_host_bytes(drive.host(name)); }

bool CommandTest::drive_is_empty() const { return std::filesystem::is_empty(drive.host_dir()); }

bool CommandTest::shows_text(const Picture& shot, int x, int y, const char* text) const {
    const Picture wanted = text_picture(text, black, light_grey);
    return shot.width != 0 && crop(shot, x, y, x + wanted.width - 1, y + 7) == wanted;
}

#include "tests/files/command_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/directories.h"
#include "files/command_state.h"
#include "files/format_table.h"
#include "imagemem/bitmap.h"
#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"

void CommandTest::SetUp() {
    AppTest::SetUp();
    std::string dos;
    ASSERT_TRUE(dos_path_from_host(KSTV_RESOURCES, &dos));
    resource_file = res_open(dos.c_str());
    ASSERT_NE(resource_file, 0);
    fmt_clear();
    ASSERT_TRUE(fmt_register_file(resource_file));
    config_block.image_memory = image_memory_dos;
    select_back_end(image_memory_dos);
    std::strcpy(config_block.drive_map, "T");
    set_current_file_type("PCX");
    std::strcpy(picture_dir, "T:\\");
    picture_name[0] = '\0';
}

void CommandTest::TearDown() {
    fmt_clear();
    if (resource_file != 0) res_close(resource_file);
    resource_file = 0;
    AppTest::TearDown();
}

void CommandTest::write_picture_file(const std::string& name, const Bytes& bytes) {
    FILE* file = std::fopen(drive.host(name).c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

bool CommandTest::host_file_exists(const std::string& name) const {
    return std::filesystem::exists(drive.host(name));
}

Bytes CommandTest::drive_file(const std::string& name) const {
    Bytes bytes;
    FILE* file = std::fopen(drive.host(name).c_str(), "rb");
    if (file == nullptr) return bytes;
    for (int c = 0; (c = std::fgetc(file)) != EOF;) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
    return bytes;
}

bool CommandTest::drive_is_empty() const { return std::filesystem::is_empty(drive.host_dir()); }

bool CommandTest::shows_text(const Picture& shot, int x, int y, const char* text) const {
    const Picture wanted = text_picture(text, black, light_grey);
    return shot.width != 0 && crop(shot, x, y, x + wanted.width - 1, y + 7) == wanted;
}

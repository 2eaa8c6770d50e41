// set_resource_path: writes the DOS form of a folder into the resource_path
// of a built paint program, so that it finds the KSTV.RES beside it.
//   set_resource_path PROGRAM FOLDER
// When the DOS form does not fit the field, the path becomes the root of
// drive K:, which the caller maps to the folder with KSTV_DRIVE_K.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/dos_path.h"
#include "resources/config_file.h"
#include "tools/resbuild/host_resource_file.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "set_resource_path: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: set_resource_path PROGRAM FOLDER");
    const std::string folder = std::filesystem::absolute(argv[2]).lexically_normal().string();
    std::string resource_path;
    if (!dos_path_from_host(folder, &resource_path)) return fail(folder + " is on no DOS drive");
    if (resource_path.back() != '\\') resource_path += '\\';
    if (resource_path.size() >= sizeof(ConfigBlock::resource_path)) {
        std::printf(
            "set_resource_path: the DOS form of %s has %zu characters, more than the "
            "%zu that the program holds; its resource path is K:\\ instead, so run it "
            "with KSTV_DRIVE_K=%s (make run does)\n",
            folder.c_str(), resource_path.size(), sizeof(ConfigBlock::resource_path) - 1, folder.c_str());
        resource_path = "K:\\";
    }

    std::string program;
    std::string error;
    if (!host_file_to_dos(argv[1], &program, &error)) return fail(error);
    const DosHandle file = dos_open(program.c_str(), dos_read_write);
    if (file == 0) return fail(std::string("cannot open ") + argv[1]);
    uint32_t offset = 0;
    ConfigBlock block{};
    const ConfigLocate located = config_file_locate(file, &offset, &block);
    if (located != ConfigLocate::found) {
        dos_close(file);
        return fail(std::string("no configuration block of this version in ") + argv[1]);
    }
    std::memset(block.resource_path, 0, sizeof block.resource_path);
    std::memcpy(block.resource_path, resource_path.c_str(), resource_path.size());
    const bool written = config_file_write(file, offset, block);
    dos_close(file);
    return written ? 0 : fail(std::string("short write to ") + argv[1]);
}

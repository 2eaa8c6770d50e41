#include "tools/convert/host_output.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "abi/picture_info.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "platform/replacing_write.h"

namespace {

// The extension of the name, upper-cased, with its dot; the caller has
// checked that a format has it (so it is one to three characters).
std::string dos_extension(const std::filesystem::path& name) {
    std::string extension = name.extension().string();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

} // namespace

bool output_reserve(const std::string& host_path, HostOutput* output, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::path absolute = fs::absolute(host_path, failure);
    std::string folder;
    if (failure || !dos_path_from_host(absolute.parent_path().string(), &folder)) {
        *error = host_path + ": its folder is on no DOS drive";
        return false;
    }
    if (folder.back() != '\\') folder += '\\';
    const std::string extension = dos_extension(absolute.filename());
    std::string dos_path, scratch;
    if (!make_temporary_file(folder, extension, &dos_path, &scratch)) {
        *error = host_path + ": no scratch file can be made beside it";
        return false;
    }
    *output = {host_path, scratch, dos_path};
    return true;
}

uint16_t output_commit(const HostOutput& output) {
    uint16_t result = PICTURE_OK;
    if (host_file_read_only(output.host_path))
        result = PICTURE_ERROR_CREATE;
    else if (std::rename(output.scratch_host.c_str(), output.host_path.c_str()) != 0)
        result = PICTURE_ERROR_WRITE;
    if (result != PICTURE_OK) output_discard(output);
    return result;
}

void output_discard(const HostOutput& output) { std::remove(output.scratch_host.c_str()); }

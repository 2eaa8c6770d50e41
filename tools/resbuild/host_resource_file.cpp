#include "tools/resbuild/host_resource_file.h"

#include <filesystem>

#include "platform/dos_path.h"

bool host_file_to_dos(const std::string& host_path, std::string* dos_path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::path absolute = fs::absolute(host_path, failure);
    if (failure) {
        *error = host_path + ": " + failure.message();
        return false;
    }
    std::string name = absolute.filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!dos_is_valid_83(name)) {
        *error = host_path + ": the file name is not a DOS 8.3 name";
        return false;
    }
    std::string folder;
    if (!dos_path_from_host(absolute.parent_path().string(), &folder)) {
        *error = host_path + ": its folder is on no DOS drive";
        return false;
    }
    if (folder.back() != '\\') folder += '\\';
    *dos_path = folder + name;
    return true;
}

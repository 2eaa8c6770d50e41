#include "app/directories.h"

#include <cstring>
#include <string>

#include "platform/dos_path.h"

char picture_dir[directory_size];
char support_dir[directory_size];

bool capture_directories() {
    const std::string root = std::string(1, static_cast<char>('A' + dos_current_drive())) + ":\\";
    std::string directory;
    std::string path = root;
    if (dos_current_directory(0, &directory) && !directory.empty()) path = root + directory + "\\";
    // A directory too deep for the fixed fields starts at its drive's root
    // rather than at a truncated path that names another directory.
    const bool fits = path.size() < directory_size;
    if (!fits) path = root;
    std::memcpy(picture_dir, path.c_str(), path.size() + 1);
    std::memcpy(support_dir, path.c_str(), path.size() + 1);
    return fits;
}

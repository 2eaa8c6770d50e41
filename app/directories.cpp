#include "app/directories.h"

#include <cstring>
#include <string>

#include "platform/dos_path.h"

char picture_dir[directory_size];
char support_dir[directory_size];

bool capture_directories() {
    picture_dir[0] = support_dir[0] = '\0';
    std::string directory;
    const uint8_t drive = dos_current_drive();
    if (!dos_current_directory(0, &directory)) return false;
    std::string path = std::string(1, static_cast<char>('A' + drive)) + ":\\" + directory;
    if (path.back() != '\\') path += '\\';
    if (path.size() >= directory_size) return false;
    std::memcpy(picture_dir, path.c_str(), path.size() + 1);
    std::memcpy(support_dir, path.c_str(), path.size() + 1);
    return true;
}

#include "platform/drive_map.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dos_directory.h"
#include "platform/dos_path.h"
#include "platform/settings.h"

namespace {

std::optional<DriveMap> loaded_map;

std::string host_working_directory() {
    const std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    return cwd != nullptr ? std::string(cwd.get()) : std::string("/");
}

// The user's home folder: HOME, else the password database's entry.
std::string host_home_directory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? std::string(entry->pw_dir) : std::string();
}

// What a drive letter maps to without its setting: C: the host root, H:
// the user's home folder, no other letter.
std::string default_drive_root(char letter) {
    if (letter == 'C') return "/";
    if (letter == 'H') return host_home_directory();
    return "";
}

// A drive root as an absolute path without trailing '/'; canonical when it exists.
std::string drive_root(const std::string& setting) {
    if (const auto real = host_real_path(setting)) return *real;
    std::string root = setting.starts_with('/') ? setting : host_join(host_working_directory(), setting);
    while (root.size() > 1 && root.ends_with('/')) root.pop_back();
    return root;
}

bool root_holds(const std::string& root, const std::string& path) {
    if (root == "/") return path.starts_with('/');
    return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

// The DOS names along the host names of relative, below host_dir.
bool dos_names_along(std::string host_dir, const std::string& relative, std::string* dos_rest) {
    dos_rest->clear();
    size_t start = 0;
    while (start < relative.size()) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string host_name = relative.substr(start, end - start);
        start = end + 1;
        if (host_name.empty()) continue;
        std::vector<DosDirEntry> entries;
        if (!dos_list_directory(host_dir, &entries)) return false;
        const DosDirEntry* match = nullptr;
        for (const DosDirEntry& entry : entries)
            if (entry.host_name == host_name) match = &entry;
        if (match == nullptr) return false;
        if (!dos_rest->empty()) *dos_rest += '\\';
        *dos_rest += match->dos_name;
        host_dir = host_join(host_dir, host_name);
    }
    return true;
}

// Maps the drives, then makes current the drive and directory holding the
// host's working directory (C: at its root when no drive holds it).
void load_drive_map() {
    DriveMap map{};
    for (uint8_t index = 0; index < dos_drive_count; ++index) {
        const char letter = static_cast<char>('A' + index);
        const std::string setting =
            setting_text(("DRIVE_" + std::string(1, letter)).c_str(), default_drive_root(letter));
        if (setting.empty()) continue;
        map.drives[index].mapped = true;
        map.drives[index].host_root = drive_root(setting);
    }
    loaded_map = std::move(map);

    uint8_t drive = 0;
    std::string directory;
    const auto cwd = host_real_path(host_working_directory());
    if (cwd && drive_locate_host(*cwd, &drive, &directory)) {
        loaded_map->current = drive;
        loaded_map->drives[drive].directory = directory;
    } else {
        loaded_map->current = 'C' - 'A';
    }
}

} // namespace

DriveMap& drive_map() {
    if (!loaded_map) load_drive_map();
    return *loaded_map;
}

DosDrive* mapped_drive(uint8_t drive) {
    if (drive >= dos_drive_count) return nullptr;
    DosDrive& entry = drive_map().drives[drive];
    return entry.mapped ? &entry : nullptr;
}

bool drive_locate_host(const std::string& real_path, uint8_t* drive, std::string* dos_rest) {
    const DriveMap& map = drive_map();
    std::optional<uint8_t> best;
    for (uint8_t index = 0; index < dos_drive_count; ++index) {
        const DosDrive& entry = map.drives[index];
        if (!entry.mapped || !root_holds(entry.host_root, real_path)) continue;
        if (!best || entry.host_root.size() > map.drives[*best].host_root.size()) best = index;
    }
    if (!best) return false;
    *drive = *best;
    return dos_names_along(map.drives[*best].host_root, real_path.substr(map.drives[*best].host_root.size()),
                           dos_rest);
}

uint8_t dos_current_drive() { return drive_map().current; }

bool dos_set_current_drive(uint8_t drive) {
    if (mapped_drive(drive) == nullptr) return false;
    drive_map().current = drive;
    return true;
}

bool dos_current_directory(uint8_t drive, std::string* directory) {
    const DosDrive* entry = mapped_drive(drive == 0 ? dos_current_drive() : static_cast<uint8_t>(drive - 1));
    if (entry == nullptr) return false;
    *directory = entry->directory;
    return true;
}

bool dos_drive_ready(uint8_t drive) {
    const DosDrive* entry = mapped_drive(drive);
    struct stat status {};
    return entry != nullptr && stat(entry->host_root.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void dos_path_reset() { loaded_map.reset(); }

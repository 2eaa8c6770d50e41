#include "platform/dos_directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/dos_names.h"

namespace {

// Reads the names of the files and directories in host_dir with their status.
bool read_host_entries(const std::string& host_dir, std::vector<DosDirEntry>* entries) {
    DIR* dir = opendir(host_dir.c_str());
    if (dir == nullptr) return false;
    const int dir_fd = dirfd(dir);
    while (const dirent* item = readdir(dir)) {
        const std::string name = item->d_name;
        if (name == "." || name == "..") continue;
        struct stat status {};
        if (fstatat(dir_fd, item->d_name, &status, 0) != 0) continue;
        if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) continue;
        entries->push_back(DosDirEntry{name, "", S_ISDIR(status.st_mode), name[0] == '.',
                                       faccessat(dir_fd, item->d_name, W_OK, 0) != 0,
                                       static_cast<uint64_t>(status.st_size), status.st_mtime});
    }
    closedir(dir);
    return true;
}

} // namespace

std::string host_join(const std::string& host_dir, const std::string& name) {
    return host_dir.ends_with('/') ? host_dir + name : host_dir + "/" + name;
}

std::optional<std::string> host_real_path(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    if (real == nullptr) return std::nullopt;
    return std::string(real.get());
}

bool dos_list_directory(const std::string& host_dir, std::vector<DosDirEntry>* entries) {
    std::vector<DosDirEntry> found;
    if (!read_host_entries(host_dir, &found)) return false;
    std::vector<std::string> host_names;
    host_names.reserve(found.size());
    for (const DosDirEntry& entry : found) host_names.push_back(entry.host_name);
    const std::vector<std::string> dos_names = dos_names_for(host_names);
    entries->clear();
    for (size_t i = 0; i < found.size(); ++i) {
        if (dos_names[i].empty()) continue;
        found[i].dos_name = dos_names[i];
        entries->push_back(std::move(found[i]));
    }
    std::sort(entries->begin(), entries->end(),
              [](const DosDirEntry& a, const DosDirEntry& b) { return a.dos_name < b.dos_name; });
    return true;
}

const DosDirEntry* dos_find_entry(const std::vector<DosDirEntry>& entries, const std::string& dos_name) {
    const auto found = std::lower_bound(
        entries.begin(), entries.end(), dos_name,
        [](const DosDirEntry& entry, const std::string& name) { return entry.dos_name < name; });
    return found != entries.end() && found->dos_name == dos_name ? &*found : nullptr;
}

#include "platform/dos_path.h"

#include <sys/stat.h>

#include "platform/dos_directory.h"
#include "platform/dos_names.h"
#include "platform/dos_resolve.h"
#include "platform/drive_map.h"

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool has_drive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && dos_upper_char(path[0]) >= 'A' &&
           dos_upper_char(path[0]) <= 'Z';
}

std::vector<std::string> split_components(const std::string& text, size_t start) {
    std::vector<std::string> components;
    std::string component;
    for (size_t i = start; i <= text.size(); ++i) {
        if (i == text.size() || is_separator(text[i])) {
            if (!component.empty()) components.push_back(component);
            component.clear();
        } else {
            component += text[i];
        }
    }
    return components;
}

// A component as DOS compares it: upper case, a trailing dot without extension dropped.
std::string dos_component(const std::string& component) {
    std::string name = dos_upper(component);
    if (name.size() > 1 && name.ends_with('.') && name.find('.') == name.size() - 1) name.pop_back();
    return name;
}

// The DOS names of the path after "." and "..", relative ones on top of the drive's directory.
std::vector<std::string> dos_names_of(const std::string& path, size_t start, const DosDrive& drive) {
    const bool absolute = start < path.size() && is_separator(path[start]);
    std::vector<std::string> names =
        absolute ? std::vector<std::string>{} : split_components(drive.directory, 0);
    for (const std::string& component : split_components(path, start)) {
        if (component == ".") continue;
        if (component == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        names.push_back(dos_component(component));
    }
    return names;
}

bool is_host_directory(const std::string& host_path) {
    struct stat status {};
    return stat(host_path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Walks the DOS names down from the drive root through the host directories.
bool walk_host(const DosDrive& drive, DosPathUse use, DosResolvedPath* resolved) {
    resolved->host_path = drive.host_root;
    resolved->exists = true;
    resolved->directory = true;
    if (resolved->dos_names.empty()) return is_host_directory(drive.host_root);
    for (size_t i = 0; i < resolved->dos_names.size(); ++i) {
        const std::string& name = resolved->dos_names[i];
        const bool last = i + 1 == resolved->dos_names.size();
        std::vector<DosDirEntry> entries;
        if (!resolved->directory || !dos_list_directory(resolved->host_path, &entries)) return false;
        const DosDirEntry* entry = dos_find_entry(entries, name);
        if (entry == nullptr) {
            if (!last || use != DosPathUse::create || !dos_is_valid_83(name)) return false;
            resolved->host_path = host_join(resolved->host_path, name);
            resolved->exists = false;
            resolved->directory = false;
            return true;
        }
        resolved->host_path = host_join(resolved->host_path, entry->host_name);
        resolved->directory = entry->directory;
    }
    return true;
}

} // namespace

bool dos_resolve(const std::string& dos_path, DosPathUse use, DosResolvedPath* resolved) {
    if (dos_path.empty()) return false;
    const bool drive_given = has_drive(dos_path);
    resolved->drive =
        drive_given ? static_cast<uint8_t>(dos_upper_char(dos_path[0]) - 'A') : dos_current_drive();
    const DosDrive* drive = mapped_drive(resolved->drive);
    if (drive == nullptr) return false;
    resolved->dos_names = dos_names_of(dos_path, drive_given ? 2 : 0, *drive);
    return walk_host(*drive, use, resolved);
}

void dos_split_last(const std::string& dos_path, std::string* directory, std::string* last) {
    size_t cut = has_drive(dos_path) ? 2 : 0;
    for (size_t i = cut; i < dos_path.size(); ++i)
        if (is_separator(dos_path[i])) cut = i + 1;
    *directory = dos_path.substr(0, cut);
    *last = dos_path.substr(cut);
}

bool dos_path_to_host(const char* dos_path, DosPathUse use, std::string* host_path) {
    DosResolvedPath resolved;
    if (dos_path == nullptr || !dos_resolve(dos_path, use, &resolved)) return false;
    *host_path = resolved.host_path;
    return true;
}

bool dos_path_from_host(const std::string& host_path, std::string* dos_path) {
    const auto real = host_real_path(host_path);
    uint8_t drive = 0;
    std::string rest;
    if (!real || !drive_locate_host(*real, &drive, &rest)) return false;
    *dos_path = std::string(1, static_cast<char>('A' + drive)) + ":\\" + rest;
    return true;
}

HostFileForm dos_form_of_host_file(const std::string& host_path, std::string* dos_path) {
    struct stat status {};
    if (host_path.empty() || stat(host_path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return HostFileForm::not_a_file;
    return dos_path_from_host(host_path, dos_path) ? HostFileForm::found : HostFileForm::outside_drives;
}

bool dos_change_directory(const char* dos_path) {
    DosResolvedPath resolved;
    if (dos_path == nullptr || !dos_resolve(dos_path, DosPathUse::existing, &resolved) || !resolved.directory)
        return false;
    std::string directory;
    for (const std::string& name : resolved.dos_names) directory += (directory.empty() ? "" : "\\") + name;
    mapped_drive(resolved.drive)->directory = directory;
    return true;
}

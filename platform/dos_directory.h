// A host directory as DOS sees it: its files and subdirectories with their
// DOS names. Other kinds of host entries (devices, sockets, broken links)
// are left out; links are followed.
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

struct DosDirEntry {
    std::string host_name;
    std::string dos_name; // 8.3 name or alias
    bool directory;
    bool hidden; // host name starts with '.'
    bool read_only;
    uint64_t size;
    time_t modified;
};

// The host path of name inside directory host_dir.
std::string host_join(const std::string& host_dir, const std::string& name);
// The canonical form of an existing host path (links and dots resolved).
std::optional<std::string> host_real_path(const std::string& path);

// The entries of host_dir in byte order of their DOS names; false when it
// cannot be read.
bool dos_list_directory(const std::string& host_dir, std::vector<DosDirEntry>* entries);

// The entry whose DOS name is dos_name, or nullptr.
const DosDirEntry* dos_find_entry(const std::vector<DosDirEntry>& entries, const std::string& dos_name);

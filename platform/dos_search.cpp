#include "platform/dos_search.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/dos_directory.h"
#include "platform/dos_resolve.h"
#include "platform/dos_timestamp.h"

namespace {

// Abandoned searches beyond this many are dropped, oldest first.
constexpr size_t live_search_limit = 64;

struct SearchState {
    std::vector<DosFindData> found;
    size_t next;
};

std::map<uint32_t, SearchState> searches;
uint32_t last_search_id = 0;

uint8_t attributes_of(const DosDirEntry& entry) {
    uint8_t attributes = entry.directory ? dos_attr_directory : dos_attr_archive;
    if (entry.hidden) attributes |= dos_attr_hidden;
    if (entry.read_only) attributes |= dos_attr_read_only;
    return attributes;
}

DosFindData found_entry(const std::string& name, uint8_t attributes, uint64_t size, time_t modified) {
    DosFindData data{};
    data.attribute = attributes;
    data.size = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    dos_pack_time(modified, &data.date, &data.time);
    name.copy(data.name, sizeof data.name - 1);
    return data;
}

// Normal files always match; hidden, system and directory entries only when asked for.
bool attributes_wanted(uint8_t attributes, uint8_t mask) {
    const uint8_t special = dos_attr_hidden | dos_attr_system | dos_attr_directory;
    return (attributes & special & ~mask) == 0;
}

// The matching entries of the directory, "." and ".." first below a root.
std::vector<DosFindData> matching_entries(const DosResolvedPath& directory, const std::string& pattern,
                                          uint8_t mask) {
    std::vector<DosFindData> found;
    std::vector<DosDirEntry> entries;
    if (!dos_list_directory(directory.host_path, &entries)) return found;
    struct stat status {};
    if (!directory.dos_names.empty() && stat(directory.host_path.c_str(), &status) == 0) {
        for (const char* name : {".", ".."})
            if (attributes_wanted(dos_attr_directory, mask) && dos_name_matches(pattern.c_str(), name))
                found.push_back(found_entry(name, dos_attr_directory, 0, status.st_mtime));
    }
    for (const DosDirEntry& entry : entries) {
        const uint8_t attributes = attributes_of(entry);
        if (attributes_wanted(attributes, mask) && dos_name_matches(pattern.c_str(), entry.dos_name.c_str()))
            found.push_back(
                found_entry(entry.dos_name, attributes, entry.directory ? 0 : entry.size, entry.modified));
    }
    return found;
}

// Hands out the next entry; the state goes as soon as nothing is left.
bool deliver_next(uint32_t search_id, DosFindData* data) {
    const auto search = searches.find(search_id);
    if (search == searches.end()) return false;
    SearchState& state = search->second;
    *data = state.found[state.next++];
    data->search_id = search_id;
    if (state.next == state.found.size()) {
        searches.erase(search);
        data->search_id = 0;
    }
    return true;
}

} // namespace

bool dos_find_first(const char* pattern, uint8_t attributes, DosFindData* data) {
    if (pattern == nullptr || data == nullptr) return false;
    data->search_id = 0;
    std::string directory_part;
    std::string name_pattern;
    dos_split_last(pattern, &directory_part, &name_pattern);
    DosResolvedPath directory;
    if (name_pattern.empty() || !dos_resolve(directory_part + ".", DosPathUse::existing, &directory) ||
        !directory.directory)
        return false;
    std::vector<DosFindData> found = matching_entries(directory, name_pattern, attributes);
    if (found.empty()) return false;
    if (searches.size() == live_search_limit) searches.erase(searches.begin());
    do ++last_search_id;
    while (last_search_id == 0 || searches.count(last_search_id) != 0);
    searches[last_search_id] = SearchState{std::move(found), 0};
    return deliver_next(last_search_id, data);
}

bool dos_find_next(DosFindData* data) {
    return data != nullptr && data->search_id != 0 && deliver_next(data->search_id, data);
}

void dos_find_close(DosFindData* data) {
    if (data == nullptr) return;
    searches.erase(data->search_id);
    data->search_id = 0;
}

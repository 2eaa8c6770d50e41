#include "ui/file_selector_listing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos_memory.h"
#include "platform/dos_search.h"
#include "ui/file_selector_path.h"

namespace {

constexpr int entry_limit = INT16_MAX;

// Runs a search and hands each entry's name to `take` until it says stop.
template <typename Take>
void search(const std::string& pattern, uint8_t attributes, Take take) {
    DosFindData found{};
    bool more = dos_find_first(pattern.c_str(), attributes, &found);
    while (more) {
        if (!take(found)) {
            dos_find_close(&found);
            return;
        }
        more = dos_find_next(&found);
    }
}

bool is_listed_directory(const DosFindData& found) {
    return (found.attribute & dos_attr_directory) != 0 && std::strcmp(found.name, ".") != 0;
}

struct Filling {
    char* entries;
    int capacity;
    int count;

    // False once full: an entry that appeared after the counting is left out.
    bool add(const char* format, const char* text) {
        if (count == capacity) return false;
        std::snprintf(entries + count * selector_entry_size, selector_entry_size, format, text);
        ++count;
        return true;
    }
};

int compare_entries(const void* a, const void* b) {
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

} // namespace

SelectorListing list_selector_folder(const char* path, const char* drives, FileNameFilter filter) {
    const std::string every = std::string(path, selector_folder_length(path)) + "*.*";
    const auto wanted = [filter](const DosFindData& found) {
        return filter == nullptr || filter(found.name);
    };
    const int drive_count = static_cast<int>(std::strlen(drives));
    int total = drive_count;
    const auto count = [&](bool listed) {
        total += listed ? 1 : 0;
        return total < entry_limit;
    };
    search(path, 0, [&](const DosFindData& found) { return count(wanted(found)); });
    search(every, dos_attr_directory,
           [&](const DosFindData& found) { return count(is_listed_directory(found)); });
    if (total > entry_limit) total = entry_limit;
    if (total == 0) return {nullptr, 0};

    Filling filling{static_cast<char*>(dos_alloc(static_cast<size_t>(total) * selector_entry_size)), total,
                    0};
    if (filling.entries == nullptr) return {nullptr, 0};
    for (int i = 0; i < drive_count; ++i) {
        const char letter[2] = {drives[i], '\0'};
        filling.add("[ %s ]", letter);
    }
    search(path, 0,
           [&](const DosFindData& found) { return !wanted(found) || filling.add("%s", found.name); });
    search(every, dos_attr_directory, [&](const DosFindData& found) {
        return !is_listed_directory(found) || filling.add("\\%s", found.name);
    });
    std::qsort(filling.entries, static_cast<size_t>(filling.count), selector_entry_size, compare_entries);
    return {filling.entries, static_cast<int16_t>(filling.count)};
}

SelectorListing free_selector_listing(SelectorListing listing) {
    dos_free(listing.entries);
    return {nullptr, 0};
}

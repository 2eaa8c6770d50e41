#include "resources/one_entry_file.h"

#include "platform/dos_file.h"
#include "platform/replacing_write.h"
#include "resources/resource_file.h"

namespace {

constexpr uint32_t entry_id = 0;

bool find_wanted(DosHandle handle, const OneEntryWanted& wanted, ResourceEntry* entry) {
    return wanted.pick == OneEntryPick::id_zero ? res_find(handle, wanted.type, entry_id, entry)
                                                : res_find_nth(handle, wanted.type, 0, entry);
}

bool length_fits(const OneEntryWanted& wanted, uint16_t length) {
    return wanted.rule == OneEntryLength::exact ? length == wanted.length : length >= wanted.length;
}

struct EntryFile {
    const char* description;
    const char* type;
    uint16_t length;
    const void* data;
};

bool write_entry_file(const char* temporary, void* context) {
    const auto& file = *static_cast<const EntryFile*>(context);
    if (!res_create(temporary, file.description)) return false;
    const DosHandle handle = res_open(temporary);
    if (handle == 0) return false;
    const bool ok = res_append(handle, file.type, entry_id, file.length, file.data);
    res_close(handle);
    return ok;
}

} // namespace

bool write_one_entry_file(const char* path, const char* description, const char* type, uint16_t length,
                          const void* data) {
    EntryFile file{description, type, length, data};
    return write_replacing(path, write_entry_file, &file) == ReplacingWrite::done;
}

bool read_one_entry_file(const char* path, const OneEntryWanted& wanted, void* into) {
    const DosHandle handle = res_open(path);
    if (handle == 0) return false;
    ResourceEntry entry{};
    const bool ok = find_wanted(handle, wanted, &entry) && length_fits(wanted, entry.length) &&
                    res_read(into, handle, wanted.length);
    res_close(handle);
    return ok;
}

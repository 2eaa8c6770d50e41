// Opens and walks arbitrary bytes as a resource file, and edits them: no
// operation may read or write outside a buffer, loop forever or crash.
#include <cstdint>
#include <string>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

bool visit_reading_some(const ResourceEntry& entry, DosHandle handle, uint16_t index, void*) {
    unsigned char buffer[16];
    const uint16_t count = entry.length < sizeof buffer ? entry.length : sizeof buffer;
    res_read(buffer, handle, count);
    return index < 1000;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = write_fuzz_input("FUZZ.RES", data, size);
    if (path.empty()) return 0;
    const DosHandle handle = res_open(path.c_str());
    if (handle == 0) return 0;
    ResourceEntry entry{};
    const char* types[] = {"VGAD", "ICON", "TEXT"};
    for (const char* type : types) {
        res_count(handle, type);
        res_find(handle, type, 1, &entry);
        res_find_nth(handle, type, 1, &entry);
        uint16_t length = 0;
        dos_free(res_load(type, resource_any_id, handle, &length));
        res_first_free_id(handle, type);
    }
    res_enumerate(handle, visit_reading_some, nullptr);
    if (res_find_nth(handle, "ICON", 0, &entry)) res_delete(handle, entry);
    res_append(handle, "TEXT", 7, 5, "fuzz!");
    res_close(handle);
    return 0;
}

#include "installer/driver_list.h"

#include <cstring>
#include <strings.h>

#include "platform/dos_memory.h"

namespace {

struct ListBuilder {
    const DriverKind* kind;
    DriverList* list;
    uint16_t capacity;
};

// Copies the NUL-terminated name at the kind's offset of an image of
// image_size bytes; an unterminated name ends with the image.
void copy_name(const char* image, uint16_t image_size, uint16_t name_offset, char* name, size_t name_size) {
    const size_t available = image_size - name_offset;
    const size_t length = strnlen(image + name_offset, available < name_size ? available : name_size - 1);
    std::memcpy(name, image + name_offset, length);
    name[length] = '\0';
}

bool add_library_driver(const ResourceEntry& entry, DosHandle library, uint16_t /*index*/, void* context) {
    ListBuilder& builder = *static_cast<ListBuilder*>(context);
    const DriverKind& kind = *builder.kind;
    if (std::memcmp(entry.type, kind.type, 4) != 0) return true;
    // Too short to hold the signature and a name: not a driver.
    if (entry.length <= driver_signature_size + kind.name_offset) return true;
    if (builder.list->count >= builder.capacity) return true;

    char signature[driver_signature_size];
    if (!res_read(signature, library, driver_signature_size) ||
        std::memcmp(signature, kind.signature, driver_signature_size) != 0)
        return true;
    const uint16_t image_size = static_cast<uint16_t>(entry.length - driver_signature_size);
    char* image = static_cast<char*>(dos_alloc(entry.length));
    if (image == nullptr) return true;
    if (res_read(image, library, image_size)) {
        DriverListEntry& item = builder.list->entries[builder.list->count++];
        item.reserved = 0;
        item.id = entry.id;
        copy_name(image, image_size, kind.name_offset, item.name, sizeof item.name);
    }
    dos_free(image);
    return true;
}

} // namespace

bool build_driver_list(DosHandle library, const DriverKind& kind, DriverList* list) {
    list->entries = nullptr;
    list->count = 0;
    ResourceHeader header{};
    uint32_t position = 0;
    uint16_t done = 0;
    uint16_t library_count = 0;
    if (dos_seek(library, 0, dos_seek_start, &position) && dos_read(library, &header, sizeof header, &done) &&
        done == sizeof header)
        library_count = header.count;

    const uint16_t capacity = static_cast<uint16_t>(library_count < 0xFFFF ? library_count + 1 : 0xFFFF);
    list->entries = static_cast<DriverListEntry*>(dos_alloc(size_t{capacity} * sizeof(DriverListEntry)));
    if (list->entries == nullptr) return false;
    DriverListEntry& none = list->entries[0];
    none = DriverListEntry{};
    none.id = driver_none_id;
    std::strcpy(none.name, "None");
    list->count = 1;
    if (library_count == 0) return true;

    ListBuilder builder{&kind, list, capacity};
    res_enumerate(library, add_library_driver, &builder);
    return true;
}

void free_driver_list(DriverList* list) {
    dos_free(list->entries);
    list->entries = nullptr;
    list->count = 0;
}

bool find_installed_entry(DosHandle resources, const DriverKind& kind, ResourceEntry* entry) {
    return kind.installed_by_id ? res_find(resources, kind.type, kind.installed_id, entry)
                                : res_find_nth(resources, kind.type, 0, entry);
}

uint16_t find_installed_driver(DosHandle resources, const DriverKind& kind, const DriverList& list) {
    ResourceEntry entry{};
    if (!find_installed_entry(resources, kind, &entry)) return 0;
    if (entry.length <= driver_signature_size + kind.name_offset) return 0;
    char signature[driver_signature_size];
    if (!res_read(signature, resources, driver_signature_size) ||
        std::memcmp(signature, kind.signature, driver_signature_size) != 0)
        return 0;

    const uint16_t image_size = static_cast<uint16_t>(entry.length - driver_signature_size);
    uint16_t wanted = image_size < kind.installed_image_bytes ? image_size : kind.installed_image_bytes;
    if (wanted > installed_image_bytes_max) wanted = installed_image_bytes_max;
    char image[installed_image_bytes_max];
    if (!res_read(image, resources, wanted)) return 0;
    char name[driver_name_max + 1];
    copy_name(image, wanted, kind.name_offset, name, sizeof name);
    for (uint16_t i = 0; i < list.count; ++i) {
        if (strcasecmp(list.entries[i].name, name) == 0) return i;
    }
    return 0;
}

#include "files/format_table.h"

#include <cctype>
#include <cstring>

#include "resources/resource_file.h"
#include "resources/resource_handle.h"

FormatTable format_table = {};

namespace {

void (*unload_hook)() = nullptr;

bool add_record(const char* name, const char* extension, uint16_t resource_id) {
    if (format_table.count >= format_table_limit) return false;
    FormatRecord& record = format_table.records[format_table.count++];
    record = FormatRecord{};
    std::memcpy(record.name, name, strnlen(name, sizeof record.name - 1)); // the record ends in a NUL
    for (size_t i = 0; i + 1 < sizeof record.extension && extension[i] != '\0'; ++i)
        record.extension[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(extension[i])));
    record.resource_id = resource_id;
    return true;
}

bool same_extension(const char* a, const char* b) { return std::strncmp(a, b, FORMAT_EXTENSION_SIZE) == 0; }

void unload_matching(const char* keep) {
    for (uint16_t i = 0; i < format_table.count; ++i) {
        FormatRecord& record = format_table.records[i];
        if (keep == nullptr || !same_extension(record.extension, keep))
            record.module = format_module_unload(record.module);
    }
    if (unload_hook != nullptr) unload_hook();
}

bool register_entry(const ResourceEntry& entry, DosHandle handle, uint16_t, void*) {
    if (std::memcmp(entry.type, "IFMT", 4) != 0 ||
        entry.length < FORMAT_MODULE_SIGNATURE_SIZE + KSTV_FORMAT_MODULE_HEADER_SIZE)
        return true;
    uint8_t signature[FORMAT_MODULE_SIGNATURE_SIZE];
    uint8_t header[KSTV_FORMAT_MODULE_HEADER_SIZE];
    if (res_read(signature, handle, sizeof signature) &&
        std::memcmp(signature, FORMAT_MODULE_SIGNATURE, sizeof signature) == 0 &&
        res_read(header, handle, sizeof header))
        fmt_register(header, static_cast<uint16_t>(entry.id));
    return true;
}

} // namespace

bool fmt_register(const uint8_t* header, uint16_t resource_id) {
    char name[FORMAT_NAME_SIZE] = {};
    char extension[FORMAT_EXTENSION_SIZE] = {};
    std::memcpy(name, header + FORMAT_HEADER_NAME_AT, sizeof name - 1);
    std::memcpy(extension, header + FORMAT_HEADER_EXTENSION_AT, sizeof extension - 1);
    return add_record(name, extension, resource_id);
}

void fmt_register_found(const StartupResources& found) {
    for (uint16_t i = 0; i < found.format_count; ++i)
        add_record(found.formats[i].name, found.formats[i].extension, found.formats[i].resource_id);
}

bool fmt_register_file(DosHandle handle) { return res_enumerate(handle, register_entry, nullptr); }

void fmt_clear() {
    unload_matching(nullptr);
    format_table = FormatTable{};
}

void fmt_path_extension(const char* path, char* out) {
    std::memset(out, 0, FORMAT_EXTENSION_SIZE);
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
    const char* dot = std::strrchr(name, '.');
    if (dot == nullptr || std::strlen(dot + 1) >= FORMAT_EXTENSION_SIZE) return;
    for (size_t i = 0; dot[1 + i] != '\0'; ++i)
        out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(dot[1 + i])));
}

const FormatRecord* fmt_find_extension(const char* extension) {
    char wanted[FORMAT_EXTENSION_SIZE] = {};
    for (size_t i = 0; i + 1 < sizeof wanted && extension[i] != '\0'; ++i)
        wanted[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(extension[i])));
    if (wanted[0] == '\0') return nullptr;
    for (uint16_t i = 0; i < format_table.count; ++i)
        if (same_extension(format_table.records[i].extension, wanted)) return &format_table.records[i];
    return nullptr;
}

FormatModule* fmt_lookup(const char* path) {
    char extension[FORMAT_EXTENSION_SIZE];
    fmt_path_extension(path, extension);
    auto* record = const_cast<FormatRecord*>(fmt_find_extension(extension));
    if (record == nullptr) return nullptr;
    if (record->module == nullptr)
        record->module = format_module_load(resource_file, record->resource_id, fmt_unload_all);
    return record->module;
}

void fmt_unload_others(const char* path) {
    char extension[FORMAT_EXTENSION_SIZE];
    fmt_path_extension(path, extension);
    unload_matching(extension);
}

void fmt_unload_all() { unload_matching(nullptr); }

void fmt_set_unload_hook(void (*release)()) { unload_hook = release; }

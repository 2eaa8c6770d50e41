// Resource files: typed, numbered blocks of data behind a 75-byte header,
// walked entry by entry (there is no index). Shared by both programs.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/dos_file.h"

constexpr size_t resource_header_size = 75;
constexpr size_t resource_entry_size = 10;
constexpr size_t resource_description_size = 65; // 64 characters and a NUL
// The id that res_load takes to mean the first entry of a type; never stored.
constexpr uint32_t resource_any_id = 0xFFFFFFFF;

#pragma pack(push, 1)
struct ResourceHeader {
    char signature[8]; // "QUILRSRC", no terminator
    char description[resource_description_size];
    uint16_t count;
};
struct ResourceEntry {
    char type[4]; // four characters, no terminator
    uint32_t id;
    uint16_t length; // data bytes that follow the entry
};
#pragma pack(pop)
static_assert(sizeof(ResourceHeader) == resource_header_size);
static_assert(sizeof(ResourceEntry) == resource_entry_size);

// Called for each entry with the file positioned at its data; false stops.
using ResourceVisitor = bool (*)(const ResourceEntry& entry, DosHandle handle, uint16_t index, void* context);

bool res_create(const char* path, const char* description);
// Opens for reading and writing, or for reading only where the file may not
// be written; a write through such a handle fails.
DosHandle res_open(const char* path);
void res_close(DosHandle handle);
bool res_read(void* buffer, DosHandle handle, uint16_t count);
bool res_find(DosHandle handle, const char* type, uint32_t id, ResourceEntry* entry);
bool res_find_nth(DosHandle handle, const char* type, uint16_t n, ResourceEntry* entry);
uint16_t res_count(DosHandle handle, const char* type);
uint32_t res_first_free_id(DosHandle handle, const char* type);
bool res_enumerate(DosHandle handle, ResourceVisitor visit, void* context);
bool res_append(DosHandle handle, const char* type, uint32_t id, uint16_t length, const void* data);
bool res_delete(DosHandle handle, const ResourceEntry& entry);
// Allocates (through the DOS memory layer) and reads the data of an entry;
// the caller frees it with dos_free. *length receives the data length.
void* res_load(const char* type, uint32_t id, DosHandle handle, uint16_t* length);

// One-entry resource files: a file with a description that holds a single
// typed entry, id 0, such as a saved palette or brush set.
#pragma once
#include <cstdint>

// Which entry of the type a reader takes. Older files may carry other
// entries too, so a reader says whether the id must be 0.
enum class OneEntryPick : uint8_t {
    id_zero,       // the entry of the type with id 0
    first_of_type, // the first entry of the type in file order, whatever its id
};

// How the picked entry's length must compare with the bytes read.
enum class OneEntryLength : uint8_t {
    exact,    // exactly that many bytes
    at_least, // that many or more; only the first ones are read
};

struct OneEntryWanted {
    const char* type; // four characters
    uint16_t length;  // the bytes read
    OneEntryPick pick;
    OneEntryLength rule;
};

// Makes the file with the description and the entry as id 0, through a
// temporary file that replaces one of that name only when complete. False
// when anything failed; an existing file then stays as it was.
bool write_one_entry_file(const char* path, const char* description, const char* type, uint16_t length,
                          const void* data);

// Reads the wanted entry's first `wanted.length` bytes into `into`. False
// when the file does not open, holds no such entry or the read fails; then
// `into` may hold part of the data, so callers that must keep their copy
// read into scratch space.
bool read_one_entry_file(const char* path, const OneEntryWanted& wanted, void* into);

// DOS directory search (functions 4Eh and 4Fh) over host directories.
#pragma once
#include <cstdint>

constexpr uint8_t dos_attr_read_only = 0x01;
constexpr uint8_t dos_attr_hidden = 0x02;
constexpr uint8_t dos_attr_system = 0x04;
constexpr uint8_t dos_attr_directory = 0x10;
constexpr uint8_t dos_attr_archive = 0x20;

// The record a search fills, in the role of the DOS transfer area.
struct DosFindData {
    uint32_t search_id; // host-side search state; 0 when none
    uint8_t attribute;
    uint16_t time; // DOS packed time
    uint16_t date; // DOS packed date
    uint32_t size;
    char name[13]; // 8.3 name, NUL-terminated
};

// Starts a search with a pattern such as "C:\PICS\*.PCX" and an attribute
// mask: normal files always match; directories only when the mask has
// dos_attr_directory. "." and ".." come first in a non-root directory.
bool dos_find_first(const char* pattern, uint8_t attributes, DosFindData* data);
bool dos_find_next(DosFindData* data);
// Ends a search early and frees its state (a finished search frees itself).
void dos_find_close(DosFindData* data);

// The DOS wildcard rule on 8.3 names: '?' matches any one character or none
// at the end of a part, '*' matches the rest of the name or extension.
bool dos_name_matches(const char* pattern, const char* name);

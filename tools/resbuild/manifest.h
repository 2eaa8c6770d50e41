// Manifests of the resource builder: what entries a resource file holds.
//
//   # comment
//   description Kestrane 256 resources
//   TYPE ID SOURCE...
//
// TYPE is four characters, ID a number (decimal or 0x hex). The entry's data
// is its sources one after the other:
//   file:PATH      the bytes of a file (relative to the manifest's folder)
//   scrambled:PATH the bytes of a file scrambled as format modules are stored
//   text:"..."     characters, with \n \t \\ \" \0 and \xNN escapes
//   hex:0A0B...    bytes in hexadecimal
//   zeros:N        N zero bytes
//   u16:N          a 16-bit little-endian number
//   pad:N          zero bytes up to a total entry length of N
// Entries of loadable parts are sealed with their digest (part_seal.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ManifestEntry {
    char type[4];
    uint32_t id;
    std::vector<unsigned char> data;
};

struct Manifest {
    std::string description;
    std::vector<ManifestEntry> entries;
};

// Parses a manifest; on failure *error names the line and the fault.
bool manifest_parse(const std::string& text, const std::string& base_dir, Manifest* manifest,
                    std::string* error);

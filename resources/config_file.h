// Finding, reading and rewriting the configuration block inside a program
// file, by its tag and version. Used by the installer and the build.
#pragma once
#include <cstdint>

#include "config_block.h"
#include "platform/dos_file.h"

enum class ConfigLocate : uint8_t {
    found,         // tag and version match
    no_block,      // no tag in the file
    wrong_version, // a tag, but no block of this program's version
    read_error,
};

// Searches the open file for the block. The block is the first place that
// holds the tag followed by this program's version; a tag with another
// version gives wrong_version. On found, *offset and *block are filled.
ConfigLocate config_file_locate(DosHandle file, uint32_t* offset, ConfigBlock* block);
// Writes the block back at offset in one write; false on a short write.
bool config_file_write(DosHandle file, uint32_t offset, const ConfigBlock& block);

// Whole host files as bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The file's bytes; none when it cannot be read.
std::vector<uint8_t> read_host_bytes(const std::string& path);
// The file's bytes as a string (for comparing with text); empty when it
// cannot be read.
std::string read_host_file(const std::string& path);
// Makes the file hold exactly the bytes; false when it cannot be written.
bool write_host_bytes(const std::string& path, const std::vector<uint8_t>& bytes);

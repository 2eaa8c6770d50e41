// The bytes of one fuzzer run as a file on a temporary drive.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the bytes to the file of that name (8.3) on a temporary drive made
// at the first call and kept for the process; returns the file's DOS path,
// or "" when the file cannot be made.
std::string write_fuzz_input(const char* name, const uint8_t* data, size_t size);

// The picture converter: loads the format modules of a resource file and
// converts a picture from one installed format to another through image
// memory, with the same loading and saving as the paint program.
#pragma once
#include <cstdint>
#include <string>

// Opens the resource file (a host path) and registers its formats; false
// with *error set when it cannot be opened.
bool converter_open_resources(const std::string& resource_path, std::string* error);
void converter_close_resources();

// Loads in (a DOS path) and, unless out is empty, saves it as out. Returns
// 0 or the error code; *summary describes the picture read.
uint16_t convert_picture(const std::string& in, const std::string& out, std::string* summary);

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

// The registered extensions in resource order, "PCX, BMP".
std::string converter_extensions();
// Whether a registered format has the extension of the path's last
// component (any case).
bool converter_has_format(const std::string& path);

// What a conversion ended with: 0 or the error code, and whether the
// error came from saving (else from loading).
struct ConvertResult {
    uint16_t error;
    bool saving;
};

// Loads in (a DOS path) and, unless out is empty, saves it as out; without
// out every row is read and none kept. *summary describes the picture read.
ConvertResult convert_picture(const std::string& in, const std::string& out, std::string* summary);

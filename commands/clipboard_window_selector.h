// The file selector of the clipboard window's Import and Export and of the
// screen capture: at (48, 48) in the support folder, offering the
// configuration's drives, the folder it ends in kept as the support folder.
#pragma once
#include <string>

#include "ui/file_selector.h"

// Runs the selector on the support folder and the pattern ("*.*",
// "*.PCX"), or on the folder's drive root when that path does not fit.
// On a choice the selector's folder becomes the support folder and name
// (file_selector_name_size bytes) holds the chosen name. False when the
// user cancelled or chose an empty name.
bool select_support_name(const char* pattern, FileNameFilter filter, char* name);

// The support folder and the name.
std::string support_path(const char* name);
// The support folder, the name's stem (what precedes its first ".") and
// "." with the extension: "T:\CAPS\" + "shot.gif" + "PCX" is
// "T:\CAPS\shot.PCX".
std::string support_path_with_type(const char* name, const std::string& extension);
// The file name part of support_path_with_type: "shot.PCX".
std::string name_with_type(const char* name, const std::string& extension);

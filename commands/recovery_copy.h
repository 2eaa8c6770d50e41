// The copy of unsaved changes written when the program is ended by a
// signal: "~" and the picture name's first seven characters beside the
// picture, or "~UNTITLD" in the start folder for an untitled picture, with
// the extension of the current file type (of the first registered format
// when no module writes that one, or when the picture does not fit that
// type: too large or of too many colours for it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes the picture as it was last stored; returns the save's error code.
// *dos_path receives the copy's path.
uint16_t write_recovery_copy(const std::string& start_folder, std::string* dos_path);

// The recovery copies in a folder ("C:\PICS\"): files whose names begin
// with "~" and carry the extension of a registered format.
std::vector<std::string> recovery_copies_in(const std::string& folder);

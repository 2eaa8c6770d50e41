// What the picture commands share: the picture's folder, the current file
// type, the program's own steps they call, and the file
// paths they build from these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/document.h"

// The steps of the program above this layer that the commands run; the
// program fills them at start-up.
struct FileCommandHooks {
    char* picture_dir;       // the picture folder ("C:\PICS\"), picture_dir_size bytes
    char* support_dir;       // the folder of support files, picture_dir_size bytes
    void (*picture_setup)(); // lays the screen out for a new or opened picture
    // Releases the selection image, the background saved under it, the
    // clipboard picture and the masks; null while no part holds them.
    void (*release_picture_extras)();
};
constexpr size_t picture_dir_size = 128;
extern FileCommandHooks file_command_hooks;

// The configuration's default file type ("PCX"), three letters at most.
std::string current_file_type();
void set_current_file_type(const char* extension);

// The file selector's filter of the picture commands: the text after a
// name's first "." is the extension of a registered format.
bool registered_format_name(const char* name);

// The selector's starting path: the picture folder and the pattern. When
// that does not fit the selector's buffer, the folder's drive root.
void selector_start_path(const char* pattern, char* path);

// Takes the selector's result (its path and the chosen name): the folder
// becomes the picture folder and the name's stem the picture name. False,
// with a message shown and nothing changed, for a stem longer than 8
// characters (a typed name of up to 12 without a ".").
bool take_chosen_file(const char* selector_path, const char* name);

// The picture folder, the picture name, "." and the extension.
std::string picture_file_path(const std::string& extension);

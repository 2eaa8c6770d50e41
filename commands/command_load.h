// Reading a picture file into the program's picture, and the opening of
// the picture that Open and the start-up file share.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"

// Loads the file into a new picture with the progress box (Esc stops the
// load): on success `picture` and the current palette are the file's
// (ordered when the configuration asks for it, and completed). Returns 0
// or the error code; on failure the program has no picture.
uint16_t load_picture_file(PictureInfo* info, const char* path);

// Loads the file and opens it as the picture: picture open, the picture
// set-up, the extension as the current file type and the canvas drawn.
// A failure is shown in the error box; false then.
bool open_picture_file(const char* path);

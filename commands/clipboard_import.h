// The clipboard window's Import: a picture file becomes the clipboard
// picture, its colours matched to the working palette.
#pragma once

// Chooses a file of a registered format in the support folder and reads
// it into a new clipboard picture (8 bits a pixel, no mask). Each file
// colour becomes the nearest of the open picture's colours or, with no
// picture open, of all 256 entries of the working palette. A file larger
// than the screen is refused with "Clipboard too large" and the clipboard
// stays as it was; a file of more than 8 bits with "Too many colours". A
// failed read leaves the clipboard empty. True when the clipboard holds
// the file's picture.
bool import_clipboard();

// File > Get info...: what a format module reports about a picture file,
// read without loading the picture. Works with or without a picture.
#pragma once

// Chooses a file of a registered format in the file selector, starting in
// the support folder (the chosen folder becomes the support folder), and
// shows its name, sizes, dimensions, colours and date in the "Get File
// Information" window until "Ok". A file the module cannot read shows
// "Error reading" and its name; a file without a loadable module beeps.
void get_file_info();

// File > Save and File > Save as.
#pragma once

// Writes the picture to the picture folder under its name and the current
// file type, asking before replacing a file. True once saved (the
// modified flag is then clear); false without a picture, for an untitled
// one, when the user cancels or when the save fails (the picture and its
// modified flag as they were).
bool save_command();
// Chooses the folder and name in the file selector (the typed extension is
// not used: the current file type is), then saves.
bool save_as_command();

// File > Close: ends the picture after offering to save its changes.
#pragma once

// False, with the picture kept, without a picture, when the user cancels,
// or when a save the user asked for did not happen. Otherwise the picture
// and everything painted over it are released and the menus return to
// their state without a picture.
bool close_command();

// The save question's "Yes": Save as for an untitled picture, else Save
// and, when that fails, Save as. True once saved.
bool save_for_prompt();

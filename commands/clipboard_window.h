// Desk > Clipboard: the clipboard picture's top-left 256 x 208 pixels and
// its size, with Import, Export and Clear.
#pragma once

// Runs the window until "Done". Export and Clear act only while there is
// a clipboard picture; Import and Clear show the window's contents again.
void clipboard_window();

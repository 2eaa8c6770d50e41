// File > Quit.
#pragma once

// A modified picture: the save question ("Cancel", or a "Yes" whose save
// did not happen, keeps the program running). Otherwise "Do you want to
// quit?". Clears the running flag when the program is to end.
void quit_command();

// The block size dialog of Matrix.
#pragma once
#include <cstdint>

// The "Maxtrix size" dialog: four radio buttons "2 X 2" to "16 X 16",
// "2 X 2" marked at every opening. "Ok" gives 2, 4, 8 or 16, "Cancel" 0.
// A dialog that cannot open beeps and gives 0.
uint16_t ask_matrix_size();

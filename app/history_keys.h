// Ctrl+Z and Ctrl+Y in the main loop: undo and redo through the picture's
// history.
#pragma once

// Takes a waiting Ctrl+Z or Ctrl+Y. Text entry ends and a floating
// selection is dropped first (each the last action then); the canvas is
// stored, the step swapped with the picture and the canvas shown again.
// Nothing to undo or redo, or no memory for it, beeps and changes nothing.
void history_key_pass();
// A Ctrl+Z or Ctrl+Y waits in the keyboard buffer.
bool history_key_waiting();

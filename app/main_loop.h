// The program's polling loop: each pass gives waiting keys to the
// keyboard handlers, then reads the mouse once and routes a press.
#pragma once

// Runs passes until the running flag is clear.
void main_loop();
// One pass.
void main_loop_pass();
// Ends text entry, drops a floating selection and stores the canvas when
// it is newer than the picture; called before the view changes.
void settle_canvas();

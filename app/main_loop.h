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

// The keyboard steps that later parts provide; a null entry is a step this
// build does not have.
struct KeyboardPasses {
    void (*nudge_selection)(); // cursor keys move a floating selection
    void (*text_entry)();      // typed keys go to the text tool
};
extern KeyboardPasses keyboard_passes;

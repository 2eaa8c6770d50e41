// The reset of the painting state for a picture that has just been
// created or opened.
#pragma once

// The picture (paint/tool_state.h) and the current palette are in place:
// enables the menus that need a picture, lays out the view, selects the
// first tool and resets colours, grid, line width, gradient and brush.
void picture_setup();

// What later parts reset for a new picture (the selection images, the
// clipboard, the text state); a null entry is a part this build lacks.
struct PictureResets {
    void (*selection)();
    void (*clipboard)();
    void (*text)();
};
extern PictureResets picture_resets;

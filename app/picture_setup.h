// The reset of the painting state for a picture that has just been
// created or opened.
#pragma once

// The picture and the current palette (document/document.h) are in place:
// enables the menus that need a picture, lays out the view, selects the
// first tool and resets colours, grid, line width, gradient, brush, the
// selection, the clipboard and the text state.
void picture_setup();

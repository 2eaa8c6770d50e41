// The keyboard side of every dialog loop.
#pragma once
#include "ui/controls.h"

// Handles at most one waiting key: Enter pushes back a click on the first
// button of the list and Esc one on the second (whether or not they are
// enabled; the finder decides); the key then also goes to every focused
// edit field.
void dialog_keys(WindowRecord& window);

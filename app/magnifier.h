// The magnifier (tool 13): a modal window showing up to 40 x 40 pixels of
// the canvas as 4 x 4 cells that the pressed colour paints, with "Ok" to
// put the edited canvas back and "Cancel" to leave it as it was.
#pragma once

#include "paint/tool_press.h"

void magnify(const ToolPress& press);

// Puts the magnifier into the tool table.
void install_magnifier();

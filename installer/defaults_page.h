// The run-time defaults page: the twenty items of the configuration block.
#pragma once
#include "resources/config_block.h"

// Edits block in place. True when left with F10; with Esc the block gets
// back the values it had when the page opened, and the result is false.
bool defaults_page(ConfigBlock& block);

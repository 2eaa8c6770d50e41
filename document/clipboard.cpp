#include "document/clipboard.h"

Clipboard clipboard = {};

// The built-in texts of the message table.
#pragma once
#include "resources/messages.h"

extern const char* const builtin_messages[message_count];

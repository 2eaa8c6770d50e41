// The paint program's resource file: opened once at start-up and kept
// open for the whole run; everything loaded on demand reads through it.
#pragma once

#include "platform/dos_file.h"

extern DosHandle resource_file;

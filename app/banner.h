// The program banner, and the check that it has not been altered in the
// program file.
#pragma once

extern const char program_banner[];

bool banner_intact();

// The built KSTV.RES (the test program's KSTV_RESOURCES) as the program's
// resource file, with the formats it holds registered.
#pragma once

// Opens it as resource_file and registers its formats; a fatal test
// failure when either fails.
void open_built_resources();
// Forgets the formats and closes the resource file if it is open.
void close_built_resources();

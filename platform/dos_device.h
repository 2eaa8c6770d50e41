// Character devices that DOS paths can name.
#pragma once

// True when the last component of path is a registered device name.
bool dos_names_device(const char* path);

#include "resources/resource_handle.h"

DosHandle resource_file = 0;

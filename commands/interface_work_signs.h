// The signs of work that the interface shows for the image operations:
// the busy pointer while rows change and the progress box.
#pragma once
#include "imageops/work_signs.h"

extern const WorkSigns interface_work_signs;

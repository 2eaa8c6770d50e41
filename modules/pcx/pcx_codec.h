// PCX pictures: reading 1-, 2-, 4- and 8-bit files of versions 0 to 5
// (plain or run-length encoded), writing 1-bit, 4-plane 16-colour and
// 8-bit files with the palette after the image.
#pragma once
#include "modules/common/format_codec.h"

KSTV_FORMAT_CODEC(pcx);

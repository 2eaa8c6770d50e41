#include "imagemem/back_ends.h"

const MemoryBackEnd& back_end_for(uint16_t type) {
    if (type == BITMAP_BACK_END_XMS) return xms_back_end;
    if (type == BITMAP_BACK_END_EMS) return ems_back_end;
    return dos_back_end;
}

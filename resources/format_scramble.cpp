#include "resources/format_scramble.h"

#include "abi/picture_info.h"

void format_scramble(uint8_t* object, uint32_t size) {
    static const uint8_t key[FORMAT_SCRAMBLE_KEY_SIZE] = FORMAT_SCRAMBLE_KEY;
    for (uint32_t i = 0; i < size; ++i) object[i] ^= key[i % FORMAT_SCRAMBLE_KEY_SIZE];
}

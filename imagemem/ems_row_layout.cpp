#include "imagemem/ems_row_layout.h"

namespace {

constexpr uint32_t largest_page = 0xFFFF;

uint32_t place_packed(uint16_t width, uint16_t height, EmsRowPlace* table) {
    uint32_t page = 0;
    uint32_t offset = 0;
    for (uint32_t y = 0; y < height; ++y) {
        if (page > largest_page) return page + 1;
        table[y] = EmsRowPlace{static_cast<uint16_t>(offset), static_cast<uint16_t>(page)};
        offset += width;
        if (offset + width > ems_page_size) {
            ++page;
            offset = 0;
        }
    }
    return page + 1;
}

uint32_t place_spanning(uint16_t width, uint16_t height, EmsRowPlace* table) {
    const uint32_t span = ems_row_span(width);
    uint32_t page = 0;
    for (uint32_t y = 0; y < height; ++y) {
        if (page + span - 1 > largest_page) return page + span;
        table[y] = EmsRowPlace{0, static_cast<uint16_t>(page)};
        page += span;
    }
    return page;
}

} // namespace

uint16_t ems_row_span(uint16_t width) {
    return width <= ems_page_size
               ? 1
               : static_cast<uint16_t>((uint32_t{width} + ems_page_size - 1) / ems_page_size);
}

uint32_t ems_place_rows(uint16_t width, uint16_t height, EmsRowPlace* table) {
    return width <= ems_page_size ? place_packed(width, height, table) : place_spanning(width, height, table);
}

#include "ui/help_page.h"

#include <cstring>

#include "screen/coordinate.h"
#include "ui/drawing.h"

namespace {

constexpr int cell = 8;
constexpr int line_height = 10;
constexpr uint16_t links_start = 2;
constexpr uint16_t target_offset = 4;
constexpr uint16_t rect_offset = 6;

uint16_t word_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void put_word(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

uint8_t* record(const HelpPage& page, uint16_t k) {
    return page.data + links_start + help_link_record_size * k;
}

void store_rect(const HelpPage& page, uint16_t k, Rect r) {
    uint8_t* p = record(page, k) + rect_offset;
    put_word(p, r.left);
    put_word(p + 2, r.top);
    put_word(p + 4, r.right);
    put_word(p + 6, r.bottom);
}

// One word of the text: its characters (NUL-ended for draw_text), whether it
// is a linked phrase, and where the text continues.
struct Word {
    char text[help_word_limit + 1];
    int length;
    bool linked;
};

// Reads the word at pos: a linked phrase up to its closing mark, or bytes up
// to and including a space (stopping before a mark, a line end or the end),
// then the spaces that follow; at most help_word_limit characters.
uint16_t read_word(const HelpPage& page, uint16_t pos, Word& w) {
    const uint16_t end = page.length;
    w.length = 0;
    w.linked = page.data[pos] == help_link_mark;
    if (w.linked) {
        ++pos;
        while (pos < end && w.length < help_word_limit) {
            const uint8_t c = page.data[pos];
            if (c == help_end || c == help_line_end) break;
            ++pos;
            if (c == help_link_mark) break;
            w.text[w.length++] = static_cast<char>(c);
        }
    } else {
        while (pos < end && w.length < help_word_limit) {
            const uint8_t c = page.data[pos];
            if (c == help_end || c == help_line_end || c == help_link_mark) break;
            w.text[w.length++] = static_cast<char>(c);
            ++pos;
            if (c == ' ') break;
        }
    }
    while (pos < end && w.length < help_word_limit && page.data[pos] == ' ') {
        w.text[w.length++] = ' ';
        ++pos;
    }
    w.text[w.length] = '\0';
    return pos;
}

} // namespace

bool help_page_open(HelpPage& page, uint8_t* data, uint16_t length) {
    page = {data, length, 0};
    if (data == nullptr || length < links_start) return false;
    const uint16_t count = word_at(data);
    if (uint32_t{links_start} + uint32_t{help_link_record_size} * count > length) return false;
    page.link_count = count;
    return true;
}

uint16_t help_link_target(const HelpPage& page, uint16_t k) {
    return word_at(record(page, k) + target_offset);
}

Rect help_link_rect(const HelpPage& page, uint16_t k) {
    const uint8_t* p = record(page, k) + rect_offset;
    return {static_cast<int16_t>(word_at(p)), static_cast<int16_t>(word_at(p + 2)),
            static_cast<int16_t>(word_at(p + 4)), static_cast<int16_t>(word_at(p + 6))};
}

int help_link_at(const HelpPage& page, Point point) {
    for (uint16_t k = 0; k < page.link_count; ++k)
        if (point_in_rect(point, help_link_rect(page, k))) return k;
    return -1;
}

bool help_layout(HelpPage& page, Rect area) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    for (uint16_t k = 0; k < page.link_count; ++k) store_rect(page, k, {0, 0, 0, 0});
    s.fill_rect(area.left, area.top, area.right, area.bottom, ui_light_grey());
    const int width = (area.right - area.left) / cell;
    const int height = area.bottom - area.top;
    int line = 0, used = 0, phrases = 0;
    uint16_t pos = static_cast<uint16_t>(links_start + help_link_record_size * page.link_count);
    while (pos < page.length && page.data[pos] != help_end) {
        if (page.data[pos] == help_line_end) {
            ++pos;
            ++line;
            used = 0;
            if (line_height * line >= height) return pos >= page.length || page.data[pos] == help_end;
            continue;
        }
        Word w{};
        pos = read_word(page, pos, w);
        if (used + w.length >= width - 1) {
            ++line;
            used = 0;
            if (line_height * line >= height) return false;
        }
        const int16_t x = at(area.left + cell + cell * used), y = at(area.top + line_height * line);
        s.draw_text(x, y, ui_black(), ui_light_grey(), w.text);
        used += w.length;
        if (!w.linked) continue;
        const int16_t right = at(x + cell * w.length), bottom = at(y + cell);
        s.draw_line(x, bottom, right, bottom, ui_black());
        if (page.link_count != 0) {
            const int k = phrases < page.link_count ? phrases : page.link_count - 1;
            store_rect(page, static_cast<uint16_t>(k), {x, y, right, bottom});
        }
        ++phrases;
    }
    return true;
}

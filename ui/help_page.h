// Help pages: a "HELP" resource holds one page, its link records and then
// its text. The layout draws the text word-wrapped into a rectangle and
// stores each drawn link phrase's screen rectangle in its record.
#pragma once
#include <cstdint>

#include "screen/events.h"

// Bytes of the text.
constexpr uint8_t help_end = 0;
constexpr uint8_t help_line_end = 13;
constexpr uint8_t help_link_mark = 19; // opens and closes a linked phrase

constexpr uint16_t help_link_record_size = 14;
constexpr int help_word_limit = 48;

// A page as loaded: the resource's bytes (owned by the caller), checked so
// that the link records lie inside them.
struct HelpPage {
    uint8_t* data;
    uint16_t length;
    uint16_t link_count;
};

// False when the data is too short for its link count.
bool help_page_open(HelpPage& page, uint8_t* data, uint16_t length);
// The target page of link record k (k < link_count).
uint16_t help_link_target(const HelpPage& page, uint16_t k);
// The rectangle the last layout stored in link record k.
Rect help_link_rect(const HelpPage& page, uint16_t k);
// The first link record whose rectangle holds the point; -1 for none.
int help_link_at(const HelpPage& page, Point point);

// Fills the area light grey and draws the text in it, black, 8 pixels in
// from the left, 10 pixels a line; lines that would reach the bottom are
// left out. Clears every link rectangle first, then stores those of the
// phrases drawn (phrases past the last record share the last record).
// True when the whole text was shown.
bool help_layout(HelpPage& page, Rect area);

// The parts every installer page shares: the title bar on row 1, the help
// line on row 25, and hiding the cursor below the screen.
#pragma once

constexpr int title_row = 1;
constexpr int status_row = 25;
constexpr int page_name_column = 60;

// Clears the screen and draws the inverse title bar holding the heading
// ("   <product> installer version 2.0") and, unless null, the page's name.
void draw_page_title(const char* product, const char* page_name);
// Replaces row 25 with text in the given attribute.
void draw_status_line(const char* text, unsigned char attribute);
void hide_cursor();

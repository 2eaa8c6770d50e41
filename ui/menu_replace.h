// "MENU" resources: new titles and entry texts for the four static text
// menus (ids 0 to 3: Desk, File, Edit, Extra).
#pragma once
#include <cstdint>

#include "ui/menu.h"

// Copies the title from byte 8 and, for each of the menu's own entries,
// the text from byte 21 + 22 i. Counts, kinds and handlers stay. A text
// longer than its field is cut to fit (12 characters of title, 13 of an
// entry) and always ends in a NUL; entries that lie past the end of the
// record keep their built-in text. Other ids are ignored.
void replace_menu_texts(uint32_t id, const uint8_t* record, uint16_t length);

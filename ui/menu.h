// Menus: static records whose entries carry their text (with the state
// marker in the first character), their handler and, in grid menus, a
// cell record. Other code changes an entry's state by rewriting that
// character. Three kinds: text lists, grids of 33-pixel icon buttons and
// grids of 9-pixel colour swatches.
#pragma once
#include <cstdint>

#include "screen/events.h"

enum MenuKind : uint16_t {
    menu_text_list = 1,
    menu_icon_grid = 2,
    menu_swatch_grid = 4,
};

// State markers.
constexpr char marker_enabled = ' ';
constexpr char marker_disabled = '.';
constexpr char marker_checked = static_cast<char>(251);
// Character 4 followed by a letter or digit marks an Alt shortcut.
constexpr char shortcut_marker = '\4';

constexpr int menu_text_size = 14;  // 13 characters and a NUL
constexpr int menu_title_size = 13; // 12 characters and a NUL
constexpr int menu_limit = 9;

// A text-list handler receives the entry's index (buttons 0 from the
// keyboard); a grid handler the cell index and the button mask of the
// press that chose it.
using MenuHandler = void (*)(uint16_t index, uint16_t buttons);
// Asked with (index, 0): nonzero when the swatch is drawn again over the
// background. Asked with (index, 1): the one-bit icon to mark it with, or
// null.
using MarkFunction = const uint8_t* (*)(uint16_t index, uint16_t question);

enum CellPicture : uint16_t {
    cell_icon = 1,
    cell_screen_image = 2,
};

struct MenuCell {
    uint16_t picture_kind;
    uint16_t marked;
    MarkFunction mark;
    const uint8_t* picture;
    uint8_t rgb[3]; // a swatch's colour
};

struct MenuEntry {
    char text[menu_text_size];
    MenuHandler handler;
    MenuCell* cell; // grid kinds; null in text lists
};

struct Menu {
    uint16_t count;
    uint16_t kind;
    uint16_t columns, rows; // grid kinds
    char title[menu_title_size];
    const uint8_t* background; // swatch grids: screen image under the cells, or null
    MenuEntry* entries;
};

// The bar: up to nine menus in display order along (0, 0, width - 1, 10).
struct MenuBar {
    Menu* menus[menu_limit];
    uint16_t count;
    Rect rect;
    uint16_t mode; // 1 pull-down, 2 drop-down
};

constexpr uint16_t menu_mode_pull_down = 1;
constexpr uint16_t menu_mode_drop_down = 2;

extern MenuBar menu_bar;

// Empties the bar and sets its rectangle from the screen width (also the
// rectangle the hit test sees).
void clear_menu_bar();
// False, and nothing added, when nine menus are present.
bool add_menu(Menu& menu);
void draw_menu_bar();
// 2 selects drop-down, any other value pull-down.
void set_menu_mode(uint16_t value);

// Follows a press inside the bar rectangle until the menu closes; runs the
// chosen entry's handler after the menu's window has been closed.
void track_menu(Point click);
// The main loop's keyboard pass: an Alt+letter or Alt+digit key runs the
// first entry whose text carries that shortcut, whatever its state. An
// ordinary key is left waiting; an extended key that is no shortcut is
// dropped.
void menu_shortcut();
// The Ctrl keys of the common desktop commands (Ctrl+N New, Ctrl+O Open,
// Ctrl+S Save, Ctrl+P Print, Ctrl+Q Quit, Ctrl+X Cut, Ctrl+C Copy, Ctrl+V
// Paste): a waiting one is read and runs its entry's handler, whatever
// the entry's state, as an Alt shortcut does. Other keys are left waiting.
// Only for the main loop outside text entry: there these keys type.
void ctrl_shortcut();

// Rewrites an entry's state marker.
void set_entry_state(Menu& menu, uint16_t index, char marker);

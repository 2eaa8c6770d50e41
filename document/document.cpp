#include "document/document.h"

AppState app_state = {0xFF, 0, 0, 0, 0, no_tool, 0};
Bitmap* picture = nullptr;
UndoHistory undo_history = {};
uint8_t current_palette[768] = {};
char picture_name[picture_name_size] = "";
CanvasPlace canvas_place = {};

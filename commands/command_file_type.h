// File > File type: the "Set File Type" dialog, one radio box per
// registered format. Works with or without a picture.
#pragma once

// Marks the first format whose extension is the current file type (format
// 0 when none is); a press on a box makes its extension the current file
// type at once; "Ok" closes. Shows error 7 when the boxes' records cannot
// be allocated; beeps when no format is registered or the window cannot
// open.
void set_file_type();

// The clipboard window's Export: the clipboard picture written as a file
// of the current file type.
#pragma once

// "Nothing to export" without a clipboard picture. Otherwise chooses a
// name in the support folder (the current file type replaces a typed
// extension), asks "Overwrite existing file?" when that file exists, and
// saves the clipboard with the working palette. Errors go to the error box.
void export_clipboard();

// Pieces of a user's session in headless-driver scripts, for the shipped
// layout (tool box at the left, the canvas from (88, 16)).
#pragma once
#include <string>

// New: Ok; the line tool; a line dragged from (150, 100) to (400, 300),
// which is picture pixel (62, 84) to (312, 284).
inline const std::string new_picture_with_a_line =
    "wait 5\nkey Enter\nwait 20\nclick 61 68\nwait 3\ndrag 150 100 400 300\nwait 3\n";

// Quit answered with Yes, and the picture saved under the name through the
// file selector.
inline std::string quit_saving_as(const std::string& name) {
    return "key Alt+Q\nwait 20\nkey Enter\nwait 20\nclick 260 88\nwait 2\ntype " + name +
           "\nkey Enter\nwait 50\n";
}

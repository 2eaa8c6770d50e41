// A PostScript stream rendered by Ghostscript, to check what a printer
// would put on paper.
#pragma once
#include <string>
#include <vector>

struct RenderedPage {
    int width = 0;
    int height = 0;
    int channels = 0; // 1 grey, 3 red, green, blue
    std::string pixels;
    // The channel values of pixel (x, y).
    std::vector<int> at(int x, int y) const;
};

// Renders the file at 72 pixels an inch on a page of width x height
// pixels, in grey or in colour. An empty page when Ghostscript fails;
// failure then holds what it printed.
RenderedPage render_postscript(const std::string& postscript_file, int width, int height, bool colour,
                               std::string* failure);

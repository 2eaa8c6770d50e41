/*
 * Answers which layer owns a path and which folders a layer may reach, all from one static table.
 * The table lists direct dependencies alone; reachable_folders follows them outwards, and layer_of
 * turns a path into a table entry. The pointers handed out lead into that table, which lives until
 * the program ends.
 */
#include "tests/layers/layer_table.h"

#include <algorithm>

const std::vector<Layer>& layer_table() {
    static const std::vector<Layer> table = {
        {"abi", {}, false},
        // Data tables compiled into the program and the screen drivers.
        {"data", {}, false},
        {"platform", {"abi"}, false},
        {"resources", {"platform"}, false},
        {"imagemem", {"resources"}, false},
        {"document", {"imagemem"}, false},
        {"files", {"imagemem"}, false},
        {"imageops", {"imagemem"}, false},
        {"screen", {"imagemem"}, false},
        {"ui", {"screen", "data"}, false},
        {"paint", {"ui", "imageops", "document"}, false},
        {"print", {"ui", "files", "imageops", "document"}, false},
        {"commands", {"paint", "print"}, false},
        {"app", {"commands"}, false},
        {"installer", {"resources"}, false},
        {"tools", {"files"}, false},
        {"drivers/screen", {"abi", "data"}, true},
        {"drivers/printer", {"abi"}, true},
        {"modules", {"abi"}, true},
    };
    return table;
}

namespace {

// The slash test keeps folder "ui" from claiming "uikit/x.h", and the size test before it keeps
// the index within the path.
bool inside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

const Layer* layer_named(const std::string& folder) {
    for (const Layer& layer : layer_table())
        if (layer.folder == folder) return &layer;
    return nullptr;
}

} // namespace

const Layer* layer_of(const std::string& path) {
    const Layer* best = nullptr;
    for (const Layer& layer : layer_table())
        if (inside(path, layer.folder) && (best == nullptr || layer.folder.size() > best->folder.size()))
            best = &layer;
    return best;
}

// found is both the result and the work queue: skipping folders already in it avoids duplicates
// and ends the walk even on a cycle. From "resources" it gives resources, platform, abi. The loop
// goes by index because push_back can move the strings.
std::vector<std::string> reachable_folders(const Layer& layer) {
    std::vector<std::string> found = {layer.folder};
    for (size_t next = 0; next < found.size(); ++next) {
        const Layer* current = layer_named(found[next]);
        if (current == nullptr) continue;
        for (const std::string& below : current->below)
            if (std::find(found.begin(), found.end(), below) == found.end()) found.push_back(below);
    }
    return found;
}

// A folder outside the table still counts by its first part, so "gtest/gtest.h" gives "gtest".
std::string included_folder(const std::string& include) {
    if (include.find('/') == std::string::npos) return "";
    const Layer* layer = layer_of(include);
    return layer != nullptr ? layer->folder : include.substr(0, include.find('/'));
}

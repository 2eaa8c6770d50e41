// The layers of the program and what each one stands on, and the folders
// of the loadable parts. The layer check holds the sources to this table;
// docs/architecture.md draws the same graph from the build's link lines.
#pragma once
#include <string>
#include <vector>

struct Layer {
    std::string folder;             // a top-level folder, or a family of loadable parts
    std::vector<std::string> below; // the layers it stands on directly
    bool loadable;                  // a shared object linking only abi/ (and data tables)
};

const std::vector<Layer>& layer_table();

// The layer a source file belongs to (its longest matching folder); null
// for files outside every layer (tests, benchmarks).
const Layer* layer_of(const std::string& path);

// The folders the layer may include: its own, and every layer reached
// through `below`.
std::vector<std::string> reachable_folders(const Layer& layer);

// The layer folder an include names ("paint/tool_box.h" gives "paint",
// "drivers/screen/common/x.h" gives "drivers/screen"); empty for an include
// that names no folder (a header beside the including file).
std::string included_folder(const std::string& include);

// Every source file of the program, the installer, the tools and the
// loadable parts includes only its own layer and the layers below it, as
// the layer table says; a loadable part only abi/ and its own folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/layers/layer_table.h"

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;   // relative to the source folder
    std::string target; // as written between the quotes
};

bool source_file(const fs::path& path) {
    const std::string extension = path.extension().string();
    return extension == ".cpp" || extension == ".h" || extension == ".c" || extension == ".inc";
}

// The quoted includes of every source file inside a layer.
std::vector<Include> layer_includes() {
    static const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
    const fs::path root = KSTV_SOURCE_DIR;
    std::vector<Include> found;
    for (const Layer& layer : layer_table()) {
        const fs::path folder = root / layer.folder;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || !source_file(entry.path())) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (layer_of(file) != &layer) continue; // a deeper layer's file
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line))
                if (std::regex_search(line, match, quoted)) found.push_back({file, match[1]});
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& folders) {
    std::string text;
    for (const std::string& folder : folders) text += (text.empty() ? "" : " ") + folder;
    return text;
}

TEST(IncludeLayers, EveryIncludeStaysInItsLayerOrBelow) {
    const std::vector<Include> includes = layer_includes();
    ASSERT_GT(includes.size(), 1000u) << "the sources were not found under " << KSTV_SOURCE_DIR;
    for (const Include& include : includes) {
        const std::string folder = included_folder(include.target);
        if (folder.empty()) continue;
        const std::vector<std::string> allowed = reachable_folders(*layer_of(include.file));
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), folder), allowed.end())
            << include.file << " includes " << include.target << "; its layer reaches " << joined(allowed);
    }
}

TEST(IncludeLayers, LoadablePartsReachOnlyTheAbiTheirFolderAndData) {
    for (const Layer& layer : layer_table()) {
        if (!layer.loadable) continue;
        for (const std::string& folder : reachable_folders(layer))
            EXPECT_TRUE(folder == layer.folder || folder == "abi" || folder == "data")
                << layer.folder << " reaches " << folder;
    }
}

// The check itself: the folders an include names, and what a layer reaches.
TEST(IncludeLayers, TheTableAnswersAsTheLayersStand) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    };
    const Case cases[] = {
        {"paint/tool_box.cpp", "document/document.h", true},
        {"paint/tool_box.cpp", "commands/command_save.h", false},
        {"files/picture_load.cpp", "ui/message_box.h", false},
        {"files/picture_load.cpp", "paint/tool_state.h", false},
        {"imageops/gradient.cpp", "screen/events.h", false},
        {"print/print_job.cpp", "paint/tool_state.h", false},
        {"print/print_job.cpp", "files/row_packing.h", true},
        {"app/main.cpp", "platform/dos_file.h", true},
        {"drivers/screen/sdl/sdl_driver.cpp", "drivers/screen/common/text.h", true},
        {"drivers/printer/common/printer_port.cpp", "resources/config_block.h", false},
        {"drivers/printer/common/printer_port.cpp", "drivers/screen/common/text.h", false},
        {"modules/pcx/pcx_read.cpp", "abi/picture_info.h", true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> allowed = reachable_folders(*layer_of(c.file));
        const bool reached =
            std::find(allowed.begin(), allowed.end(), included_folder(c.include)) != allowed.end();
        EXPECT_EQ(reached, c.allowed) << c.file << " including " << c.include;
    }
}

} // namespace

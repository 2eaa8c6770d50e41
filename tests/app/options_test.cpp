#include "app/options.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// The block is packed, so its words are read by offset rather than through
// member pointers.
uint16_t word_at(const ConfigBlock& config, size_t offset) {
    uint16_t word = 0;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&config) + offset, sizeof word);
    return word;
}

ConfigBlock after(const std::vector<const char*>& arguments) {
    ConfigBlock config = config_block;
    for (const char* argument : arguments) apply_option(argument, &config);
    return config;
}

TEST(Options, KeywordsSetTheirFields) {
    struct Case {
        const char* argument;
        size_t field;
        uint16_t expected;
    };
    const Case cases[] = {
        {"/DOS", offsetof(ConfigBlock, image_memory), 1},
        {"/XMS", offsetof(ConfigBlock, image_memory), 2},
        {"/EMS", offsetof(ConfigBlock, image_memory), 3},
        {"/ems", offsetof(ConfigBlock, image_memory), 3},
        {"/EMSXYZ", offsetof(ConfigBlock, image_memory), 3},
        {"/LP3", offsetof(ConfigBlock, printer_port), 2},
        {"/lp2", offsetof(ConfigBlock, printer_port), 1},
        {"/MBH", offsetof(ConfigBlock, macbinary_flags), 1},
        {"/MBN", offsetof(ConfigBlock, macbinary_flags), 2},
        {"/FUL", offsetof(ConfigBlock, full_screen), 0xFFFF},
        {"/WND", offsetof(ConfigBlock, full_screen), 0},
        {"/ABT", offsetof(ConfigBlock, startup_function), 3},
        {"/OPN", offsetof(ConfigBlock, startup_function), 2},
        {"/PDM", offsetof(ConfigBlock, menu_type), 1},
        {"/DDM", offsetof(ConfigBlock, menu_type), 2},
        {"/NSP", offsetof(ConfigBlock, sort_palette), 0},
        {"/SPL", offsetof(ConfigBlock, sort_palette), 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        ConfigBlock config = config_block;
        config.image_memory = 0;
        config.printer_port = 0;
        config.full_screen = 7;
        config.sort_palette = 5;
        apply_option(c.argument, &config);
        EXPECT_EQ(word_at(config, c.field), c.expected);
    }
}

TEST(Options, FlagWordsChangeOnlyTheirBit) {
    ConfigBlock config = config_block;
    config.iff_flags = 0x8000;
    config.tiff_flags = 0x0001;
    config.gif_flags = 0x0002;
    apply_option("/IFN", &config);
    apply_option("/TGN", &config);
    apply_option("/G87", &config);
    EXPECT_EQ(config.iff_flags, 0x8001);
    EXPECT_EQ(config.tiff_flags, 0x0011);
    EXPECT_EQ(config.gif_flags, 0x1002);
    apply_option("/IFC", &config);
    apply_option("/TGC", &config);
    apply_option("/G89", &config);
    EXPECT_EQ(config.iff_flags, 0x8000);
    EXPECT_EQ(config.tiff_flags, 0x0001);
    EXPECT_EQ(config.gif_flags, 0x0002);
}

TEST(Options, LaterOptionsWinAndUnknownOnesChangeNothing) {
    EXPECT_EQ(after({"/NEW", "/NON"}).startup_function, 0);
    EXPECT_EQ(after({"/DOS", "/XMS"}).image_memory, 2);
    for (const char* ignored : {"/E", "/FOO", "/", "/EM", "DOS", "/D\xC3S"}) {
        SCOPED_TRACE(ignored);
        const ConfigBlock config = after({ignored});
        EXPECT_EQ(std::memcmp(&config, &config_block, sizeof config), 0);
    }
}

} // namespace

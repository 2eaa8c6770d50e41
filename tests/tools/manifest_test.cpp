#include "tools/resbuild/manifest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string bytes_of(const ManifestEntry& entry) { return std::string(entry.data.begin(), entry.data.end()); }

TEST(Manifest, SourcesAreConcatenatedInOrder) {
    const auto dir = std::filesystem::temp_directory_path() / "kstv-manifest-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "blob.bin", std::ios::binary) << "BLOB";
    const std::string text =
        "# a comment\n"
        "description Kestrane test file\n"
        "TEXT 0x10 text:\"a b\\n\\0\\x41\\\"\" hex:0aFF zeros:2 u16:258\n"
        "VGAD 7 text:\"QUILKSTC\" file:blob.bin pad:16\n";
    Manifest manifest;
    std::string error;
    ASSERT_TRUE(manifest_parse(text, dir.string(), &manifest, &error)) << error;
    EXPECT_EQ(manifest.description, "Kestrane test file");
    ASSERT_EQ(manifest.entries.size(), 2u);
    EXPECT_EQ(std::string(manifest.entries[0].type, 4), "TEXT");
    EXPECT_EQ(manifest.entries[0].id, 16u);
    EXPECT_EQ(bytes_of(manifest.entries[0]), std::string("a b\n\0A\"\x0a\xff\0\0\x02\x01", 13));
    EXPECT_EQ(bytes_of(manifest.entries[1]), std::string("QUILKSTCBLOB\0\0\0\0", 16));
    std::filesystem::remove_all(dir);
}

TEST(Manifest, FaultsNameTheirLine) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"TOOLONG 1 zeros:1", "line 1: expected TYPE ID SOURCE"},
        {"\nICON -1 zeros:1", "line 2: expected TYPE ID SOURCE"},
        {"ICON 4294967295 zeros:1", "line 1: expected TYPE ID SOURCE"},
        {"ICON 1 file:missing.bin", "line 1: cannot read"},
        {"ICON 1 text:\"open", "line 1: bad text"},
        {"ICON 1 hex:ABC", "line 1: bad hex"},
        {"ICON 1 zeros:8 pad:4", "line 1: data already longer"},
        {"ICON 1 whatever", "line 1: source without a kind"},
        {"ICON 1 zeros:65535 zeros:1",
         "line 1: ICON 1 holds 65536 bytes; a resource entry holds at most 65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Manifest manifest;
        std::string error;
        EXPECT_FALSE(manifest_parse(c.text, ".", &manifest, &error));
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

TEST(Resbuild, BuildsListsAndExtracts) {
    const auto dir = std::filesystem::temp_directory_path() / "kstvrb";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "m.txt") << "description tools test\nICON 3 text:\"icon\"\nMENU 0 zeros:3\n";
    const std::string tool = RESBUILD_PATH;
    const std::string res = (dir / "OUT.RES").string();
    ASSERT_EQ(std::system((tool + " build " + res + " " + (dir / "m.txt").string()).c_str()), 0);
    FILE* listing = popen((tool + " list " + res).c_str(), "r");
    ASSERT_NE(listing, nullptr);
    char line[64] = {};
    std::string listed;
    while (fgets(line, sizeof line, listing) != nullptr) listed += line;
    EXPECT_EQ(pclose(listing), 0);
    EXPECT_EQ(listed, "ICON 3 4\nMENU 0 3\n");
    const std::string out = (dir / "icon.bin").string();
    ASSERT_EQ(std::system((tool + " extract " + res + " ICON 3 " + out).c_str()), 0);
    std::ifstream extracted(out);
    std::string data;
    extracted >> data;
    EXPECT_EQ(data, "icon");
    EXPECT_NE(std::system((tool + " extract " + res + " ICON 4 " + out + " 2>/dev/null").c_str()), 0);
    std::filesystem::remove_all(dir);
}

} // namespace

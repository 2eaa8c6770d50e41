/*
 * Tests the table of format modules: cutting the extension from a path, registering module
 * headers, loading and unloading modules on lookup, and refusing damaged ones. The registration
 * test fills the global table with made-up headers and clears it again, while the FilesTest cases
 * start from the table that the built resource file fills. The last fixture goes past the table:
 * it writes one stored module into a resource file of its own and loads it directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "abi/picture_info.h"
#include "files/format_table.h"
#include "platform/dos_memory.h"
#include "resources/format_scramble.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/files/files_fixture.h"

namespace {

// The header starts as zeros and the strings are copied without their terminators, so a string
// shorter than its field ends in the zeros already there.
Bytes module_header(const char* extension, const char* name) {
    Bytes header(KSTV_FORMAT_MODULE_HEADER_SIZE, 0);
    header[0] = 3;
    std::memcpy(header.data() + FORMAT_HEADER_EXTENSION_AT, extension, std::strlen(extension));
    std::memcpy(header.data() + FORMAT_HEADER_NAME_AT, name, std::strlen(name));
    return header;
}

TEST(FormatPaths, ExtensionOfTheLastComponent) {
    // Lower case is expected back as upper case. A dot in a folder name, an extension of four
    // letters and a dot with nothing after it must all give an empty string.
    const struct {
        const char* path;
        const char* extension;
    } cases[] = {{"C:\\PICS\\A.PCX", "PCX"}, {"a.pcx", "PCX"},   {"C:\\A.B\\PIC", ""},
                 {"PIC.LONG", ""},           {"D:X.gif", "GIF"}, {"C:\\DIR\\.\\B.", ""}};
    for (const auto& c : cases) {
        char extension[FORMAT_EXTENSION_SIZE];
        fmt_path_extension(c.path, extension);
        EXPECT_STREQ(extension, c.extension) << c.path;
    }
}

TEST(FormatRegistration, RecordsHeadersUpToTwenty) {
    fmt_clear();
    // Resource ids start at 100, so record 19 must hold 119; the next header after the full table
    // is refused and must not change the count.
    for (uint16_t i = 0; i < format_table_limit; ++i)
        EXPECT_TRUE(fmt_register(module_header("Abc", "A format").data(), static_cast<uint16_t>(100 + i)));
    EXPECT_FALSE(fmt_register(module_header("XYZ", "One too many").data(), 200));
    EXPECT_EQ(format_table.count, format_table_limit);
    EXPECT_STREQ(format_table.records[0].extension, "ABC");
    EXPECT_STREQ(format_table.records[0].name, "A format");
    EXPECT_EQ(format_table.records[19].resource_id, 119);
    EXPECT_EQ(fmt_find_extension("xyz"), nullptr);
    fmt_clear();
}

using FormatModules = FilesTest;

// The hook takes no arguments, so its count lives outside the tests and must be set to zero before
// the hook is installed.
int unload_calls = 0;
void count_unload() { ++unload_calls; }

TEST_F(FormatModules, TheBuiltResourceFileRegistersItsFormatsInResourceOrder) {
    // This order also fixes the record numbers the tests below rely on: 0 for PCX and 1 for BMP.
    const std::vector<std::string> expected = {"PCX", "BMP", "GIF", "TIF", "LBM", "MAC", "PNG"};
    std::vector<std::string> registered;
    for (int i = 0; i < format_table.count; ++i) registered.emplace_back(format_table.records[i].extension);
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(fmt_lookup("C:\\PIC.JPG"), nullptr);
}

TEST_F(FormatModules, LookupLoadsOnceAndUnloadOthersKeepsThePathsModule) {
    unload_calls = 0;
    fmt_set_unload_hook(count_unload);
    FormatModule* pcx = fmt_lookup("C:\\A.PCX");
    ASSERT_NE(pcx, nullptr);
    EXPECT_EQ(fmt_lookup("c:\\b.pcx"), pcx);
    ASSERT_NE(fmt_lookup("C:\\A.BMP"), nullptr);
    // Only the extension matters here: X.PCX was never looked up, yet it keeps the PCX module
    // loaded.
    fmt_unload_others("C:\\X.PCX");
    EXPECT_EQ(format_table.records[0].module, pcx);
    EXPECT_EQ(format_table.records[1].module, nullptr);
    fmt_unload_all();
    EXPECT_EQ(format_table.records[0].module, nullptr);
    // One call for BMP in fmt_unload_others and one for PCX in fmt_unload_all; records without a
    // loaded module add none.
    EXPECT_EQ(unload_calls, 2);
}

TEST_F(FormatModules, ShortMemoryUnloadsTheOthersAndRetriesOnce) {
    ResourceEntry pcx{}, bmp{};
    ASSERT_TRUE(res_find(resource_file, "IFMT", 1, &pcx));
    ASSERT_TRUE(res_find(resource_file, "IFMT", 2, &bmp));
    const uint64_t budget = uint64_t{1} << 31;
    dos_set_memory_budget(budget);
    // With a budget this large, whatever is not free is already in use, so base is the amount held
    // before any module loads.
    const uint64_t base = budget - dos_free_memory(); // no module loaded
    ASSERT_NE(fmt_lookup("C:\\A.PCX"), nullptr);
    // Room for the BMP module's image only once the PCX one is gone.
    dos_set_memory_budget(base + pcx.length + bmp.length - 1);
    EXPECT_NE(fmt_lookup("C:\\A.BMP"), nullptr);
    EXPECT_EQ(format_table.records[0].module, nullptr);

    fmt_unload_all();
    dos_set_memory_budget(base + 100);
    EXPECT_EQ(fmt_lookup("C:\\A.BMP"), nullptr); // no room even after unloading
    EXPECT_EQ(fmt_lookup("C:\\A.PCX"), nullptr);
}

// A resource file whose "IFMT" entries hold the PCX module as the builder
// stores it, and altered.
class DamagedModules : public FilesTest {
protected:
    DosHandle make_file(const Bytes& entry) {
        const std::string file = path("MODS.RES");
        EXPECT_TRUE(res_create(file.c_str(), "modules"));
        const DosHandle handle = res_open(file.c_str());
        // The entry's id is -2 in 32 bits, which format_module_load is later asked for as 0xFFFE
        // in 16 bits. The check is EXPECT because ASSERT cannot be used in a function that returns
        // a value; the caller closes the handle.
        EXPECT_TRUE(
            res_append(handle, "IFMT", 0xFFFFFFFE, static_cast<uint16_t>(entry.size()), entry.data()));
        return handle;
    }
    Bytes pcx_entry() {
        uint16_t length = 0;
        auto* data = static_cast<uint8_t*>(res_load("IFMT", 1, resource_file, &length));
        Bytes entry(data, data + length);
        dos_free(data);
        return entry;
    }
};

TEST_F(DamagedModules, TheIdIsSignExtendedAndDamageLoadsNothing) {
    const Bytes good = pcx_entry();
    ASSERT_GT(good.size(), 122u);
    Bytes unscrambled = good;
    // Only the bytes from 122 on change; the header before them stays as stored, so this case
    // turns on the code alone.
    format_scramble(unscrambled.data() + 122, static_cast<uint32_t>(unscrambled.size() - 122));
    Bytes no_entries = good;
    no_entries[8] = 2;
    Bytes cut = good;
    cut.resize(good.size() / 2);
    // One byte changed where the entry's seal must catch it: the extension
    // in the header, the object's program header offset, its middle, its end.
    auto changed = [&](size_t at) {
        Bytes entry = good;
        // XOR with a non-zero value changes the byte whatever it held, so no case can pass by
        // writing back the same value.
        entry[at] ^= 0x24;
        return entry;
    };
    const struct {
        const char* what;
        Bytes entry;
        bool loads;
    } cases[] = {{"as built", good, true},
                 {"code not scrambled", unscrambled, false},
                 {"two entries", no_entries, false},
                 {"object cut", cut, false},
                 {"extension", changed(8 + FORMAT_HEADER_EXTENSION_AT), false},
                 {"program header offset", changed(122 + 0x20), false},
                 {"middle of the object", changed(122 + (good.size() - 122) / 2), false},
                 {"last byte", changed(good.size() - 1), false}};
    for (const auto& c : cases) {
        const DosHandle handle = make_file(c.entry);
        FormatModule* module = format_module_load(handle, 0xFFFE, nullptr);
        EXPECT_EQ(module != nullptr, c.loads) << c.what;
        // For the damaged entries module is null here, so the unload call has to accept null.
        format_module_unload(module);
        res_close(handle);
    }
}

} // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_names.h"
#include "platform/dos_path.h"

namespace {

struct ValidityCase {
    const char* name;
    bool valid;
};

TEST(DosNames, ValidEightThreeNames) {
    const ValidityCase cases[] = {
        {"A", true},     {"ABCDEFGH.TXT", true}, {"$X~1.!#", true}, {"12345678", true},
        {"", false},     {"ABCDEFGHI", false},   {"A.TXTX", false}, {"a.txt", false},
        {".TXT", false}, {"A.", false},          {"A.B.C", false},  {"A B", false},
        {"A+B", false},  {".", false},           {"..", false},     {"A*.TXT", false},
    };
    for (const ValidityCase& c : cases) EXPECT_EQ(dos_is_valid_83(c.name), c.valid) << c.name;
}

struct AliasCase {
    std::vector<std::string> host_names;
    std::vector<std::string> dos_names;
};

TEST(DosNames, NamesAndAliasesOfADirectory) {
    const AliasCase cases[] = {
        {{"readme.txt", "Photo.PCX"}, {"README.TXT", "PHOTO.PCX"}},
        {{"Long File Name.jpeg"}, {"LONGFI~1.JPE"}},
        // Numbering follows the byte order of the host names, not the input order.
        {{"longfilename2.txt", "longfilename1.txt"}, {"LONGFI~2.TXT", "LONGFI~1.TXT"}},
        // Each stem counts on its own.
        {{"alpha long.txt", "beta long.txt"}, {"ALPHAL~1.TXT", "BETALO~1.TXT"}},
        // Names that differ only in case: the byte-wise smaller keeps the name.
        {{"foo.txt", "FOO.TXT"}, {"FOO~1.TXT", "FOO.TXT"}},
        // An alias never repeats a real name.
        {{"LONGFI~1.TXT", "longfilename.txt"}, {"LONGFI~1.TXT", "LONGFI~2.TXT"}},
        {{".git", ".config.json"}, {"GIT~1", "CONFIG~1.JSO"}},
        {{"caf\xC3\xA9.png", "my file", "file.", "a+b=c"}, {"CAF_~1.PNG", "MYFILE~1", "FILE~1", "A_B_C~1"}},
        {{"..."}, {"_~1"}},
    };
    for (const AliasCase& c : cases) EXPECT_EQ(dos_names_for(c.host_names), c.dos_names) << c.host_names[0];
}

TEST(DosNames, AliasBaseShortensFromTheTenthName) {
    std::vector<std::string> host_names;
    for (char digit = '0'; digit <= '9'; ++digit)
        host_names.push_back(std::string("abcdefgh") + digit + ".txt");
    const std::vector<std::string> names = dos_names_for(host_names);
    EXPECT_EQ(names[0], "ABCDEF~1.TXT");
    EXPECT_EQ(names[8], "ABCDEF~9.TXT");
    EXPECT_EQ(names[9], "ABCDE~10.TXT");
    for (const std::string& name : names) EXPECT_TRUE(dos_is_valid_83(name)) << name;
}

} // namespace

#include <gtest/gtest.h>

#include "platform/dos_search.h"

namespace {

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(DosWildcard, EightPlusThreeFieldRules) {
    const WildcardCase cases[] = {
        {"*.*", "README.TXT", true},
        {"*.*", "README", true},
        {"*.*", ".", true},
        {"*.*", "..", true},
        // '*' fills only its own field: no extension in the pattern means none in the name.
        {"*", "README", true},
        {"*", "README.TXT", false},
        {"*.", "README", true},
        {"*.", "README.TXT", false},
        {"*.PCX", "PIC.PCX", true},
        {"*.PCX", "PIC.PCC", false},
        {"*.PCX", ".", false},
        {"pic.pcx", "PIC.PCX", true},
        // '?' matches one character or the blank padding.
        {"?.TXT", "A.TXT", true},
        {"?.TXT", "AB.TXT", false},
        {"A?.TXT", "A.TXT", true},
        {"A??", "ABC", true},
        {"A??", "ABCD", false},
        {"*.T?", "A.T", true},
        {"*.T?", "A.TX", true},
        {"*.T?", "A.TXT", false},
        {"????????.???", "ABCDEFGH.IJK", true},
        // What follows '*' in its field is ignored.
        {"AB*X.TXT", "ABCDE.TXT", true},
        {"*X.TXT", "A.TXT", true},
        {"A*.T*", "ABC.TXT", true},
        {"B*.*", "ABC.TXT", false},
        // Patterns and names that do not fit the fields match nothing.
        {"TOOLONGNAME.*", "TOOLONGN.TXT", false},
        {"*.*", "A.B.C", false},
        {"*.*", "LONGFILENAME", false},
        {"A?", "A?", false},
    };
    for (const WildcardCase& c : cases)
        EXPECT_EQ(dos_name_matches(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
}

} // namespace

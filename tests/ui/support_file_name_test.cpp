// The saved name of a support file: the chosen path with the extension
// forced on it.
#include "ui/support_file_save.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportFileNameTest, TheExtensionIsReplacedOrAdded) {
    struct Case {
        const char* chosen;
        const char* extension;
        const char* expected; // null: does not fit
    };
    // Only a dot after the last backslash starts an extension: the one in A.B stays and .CMP is
    // added, while a bare dot at the end is not doubled. The long path has 79 characters; with
    // .CMP for .X it would need 81 and a NUL.
    const Case cases[] = {
        {"C:\\PALS\\MYPAL.TXT", "CMP", "C:\\PALS\\MYPAL.CMP"},
        {"C:\\PALS\\MYPAL", "CMP", "C:\\PALS\\MYPAL.CMP"},
        {"C:\\A.B\\MYPAL", "CMP", "C:\\A.B\\MYPAL.CMP"},
        {"C:\\PALS\\MYPAL.", "CMP", "C:\\PALS\\MYPAL.CMP"},
        {"C:\\0123456789\\0123456789\\0123456789\\0123456789\\0123456789\\0123456789\\ABCDEFGH.X", "CMP",
         nullptr},
        {"T:\\BRUSHES.OLD", "BRS", "T:\\BRUSHES.BRS"},
        {"T:\\BRUSHES", "BRS", "T:\\BRUSHES.BRS"},
        {"T:\\DIR.X\\NAME", "BRS", "T:\\DIR.X\\NAME.BRS"},
        {"NAME.", "BRS", "NAME.BRS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        char out[support_path_size] = {};
        const bool fits = support_file_name(c.chosen, c.extension, out, sizeof out);
        EXPECT_EQ(fits, c.expected != nullptr);
        if (c.expected != nullptr) {
            EXPECT_STREQ(out, c.expected);
        }
    }
}

TEST(SupportFileNameTest, TheNameMustFitWithItsNul) {
    char small[13]; // "T:\\BRUSH.BRS" and its NUL
    // The full name T:\BRUSHES.BRS takes 14 characters and a NUL, 15 bytes in all, so the call
    // returns false. T:\BRUSH.BRS fills the 13 bytes exactly.
    EXPECT_FALSE(support_file_name("T:\\BRUSHES", "BRS", small, sizeof small));
    ASSERT_TRUE(support_file_name("T:\\BRUSH", "BRS", small, sizeof small));
    EXPECT_STREQ(small, "T:\\BRUSH.BRS");
}

} // namespace

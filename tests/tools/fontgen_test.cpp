// The fonts fontgen renders: what the text tool requires of a "FONT"
// resource, code page 437 characters, and the same bytes on every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/text_font.h"
#include "tools/fontgen/font_render.h"

namespace {

struct FaceCase {
    const char* file;
    const char* name;
    uint8_t family;
};

const FaceCase faces[] = {
    {"DejaVuSans.ttf", "Sans", 1}, {"DejaVuSerif.ttf", "Serif", 2}, {"DejaVuSansMono.ttf", "Sans Mono", 3}};

FontRequest request(const FaceCase& face, uint8_t size) {
    return {std::string(KSTV_FONT_FACE_DIR) + "/" + face.file, face.name, face.family, size};
}

// Set bits of a glyph over all rows.
int ink(FontData font, uint8_t character) {
    const uint16_t row_bytes =
        static_cast<uint16_t>(font.bytes[font_row_bytes_at] | font.bytes[font_row_bytes_at + 1] << 8);
    const uint16_t offset = static_cast<uint16_t>(font.bytes[font_offsets_at + 2 * character] |
                                                  font.bytes[font_offsets_at + 2 * character + 1] << 8);
    int count = 0;
    for (int r = 0; r < font_height(font); ++r)
        for (int k = 0; k < font_glyph_width(font, character); ++k) {
            const unsigned bit = offset + static_cast<unsigned>(k);
            count += (font.bytes[font_header_size + r * row_bytes + bit / 8] >> (7 - bit % 8)) & 1;
        }
    return count;
}

TEST(FontgenTest, EveryFaceAndSizeMakesAFontTheTextToolAccepts) {
    for (const FaceCase& face : faces)
        for (const uint8_t size : {uint8_t{6}, uint8_t{12}, uint8_t{36}}) {
            SCOPED_TRACE(std::string(face.name) + " " + std::to_string(size));
            std::vector<uint8_t> bytes;
            std::string error;
            ASSERT_TRUE(render_font(request(face, size), &bytes, &error)) << error;
            ASSERT_LE(bytes.size(), 65535u);
            const FontData font = {bytes.data(), static_cast<uint16_t>(bytes.size())};
            EXPECT_TRUE(font_is_sound(font));
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), face.name);
            EXPECT_EQ(bytes[font_family_at], face.family);
            EXPECT_EQ(bytes[font_point_size_at], size);
            EXPECT_GE(font_height(font), size);
            for (unsigned c = 0; c < 32; ++c)
                EXPECT_EQ(font_glyph_width(font, static_cast<uint8_t>(c)), 0) << c;
            EXPECT_EQ(font_glyph_width(font, 127), 0);
            // The space is typed like any character, so it has a glyph: blank.
            EXPECT_GT(font_glyph_width(font, ' '), 0);
            EXPECT_EQ(char_width(font, ' '), font_glyph_width(font, ' '));
            EXPECT_EQ(ink(font, ' '), 0);
            // 'A', e acute (130) and the full block (219) of code page 437.
            for (const uint8_t c : {uint8_t{'A'}, uint8_t{130}, uint8_t{219}})
                EXPECT_GT(ink(font, c), 0) << int{c};
            EXPECT_GT(ink(font, 219), ink(font, 'A'));
        }
}

TEST(FontgenTest, RenderingIsTheSameEachTime) {
    std::vector<uint8_t> first, second;
    std::string error;
    ASSERT_TRUE(render_font(request(faces[1], 24), &first, &error)) << error;
    ASSERT_TRUE(render_font(request(faces[1], 24), &second, &error)) << error;
    EXPECT_EQ(first, second);
}

TEST(FontgenTest, RequestsThatCannotBeMetAreRefusedWithAReason) {
    const FontRequest bad[] = {
        {request(faces[0], 12).face_path, std::string(33, 'N'), 1, 12}, // name past 32 characters
        {request(faces[0], 12).face_path, "Sans", 0, 12},               // family 0
        {std::string(KSTV_FONT_FACE_DIR) + "/missing.ttf", "Sans", 1, 12},
    };
    for (const FontRequest& r : bad) {
        SCOPED_TRACE(r.name + " " + r.face_path);
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(render_font(r, &bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

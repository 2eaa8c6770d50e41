#include "tools/fontgen/font_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "resources/font_layout.h"
#include "tools/fontgen/cp437.h"

namespace {

// One glyph as columns of the font's height: cell[row][column].
struct Glyph {
    int width = 0;
    std::vector<std::vector<bool>> cell;
};

void put_word(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The glyph's cell spans its advance and any ink beyond it, so that no
// column of the rendering is cut off; rows run from the ascender down.
Glyph cut_glyph(const FT_GlyphSlot slot, int ascender, int height) {
    const FT_Bitmap& bitmap = slot->bitmap;
    const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const int ink_left = bitmap.width > 0 ? slot->bitmap_left : 0;
    const int left = std::min(0, ink_left);
    const int right = std::max(advance, ink_left + static_cast<int>(bitmap.width));
    Glyph glyph;
    glyph.width = right - left;
    glyph.cell.assign(static_cast<size_t>(height), std::vector<bool>(static_cast<size_t>(glyph.width)));
    for (unsigned j = 0; j < bitmap.rows; ++j) {
        const int y = ascender - slot->bitmap_top + static_cast<int>(j);
        if (y < 0 || y >= height) continue;
        const unsigned char* row = bitmap.buffer + static_cast<long>(j) * bitmap.pitch;
        for (unsigned i = 0; i < bitmap.width; ++i)
            if ((row[i / 8] & (0x80 >> (i % 8))) != 0)
                glyph.cell[static_cast<size_t>(y)]
                          [static_cast<size_t>(ink_left - left + static_cast<int>(i))] = true;
    }
    return glyph;
}

bool render_glyphs(FT_Face face, const FontRequest& request, std::vector<Glyph>* glyphs, int* height,
                   std::string* error) {
    if (FT_Set_Pixel_Sizes(face, 0, request.pixel_size) != 0) {
        *error = "the face has no size " + std::to_string(request.pixel_size);
        return false;
    }
    const int ascender = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    const int descender = static_cast<int>(-face->size->metrics.descender >> 6);
    *height = ascender + descender;
    glyphs->assign(256, Glyph{});
    for (unsigned c = 0; c < 256; ++c) {
        const char32_t code_point = cp437_code_point(c);
        if (code_point == 0) continue;
        const FT_UInt index = FT_Get_Char_Index(face, code_point);
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
            face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
            *error = "glyph " + std::to_string(c) + " does not render in one bit";
            return false;
        }
        Glyph glyph = cut_glyph(face->glyph, ascender, *height);
        if (glyph.width > 255) {
            *error = "glyph " + std::to_string(c) + " is wider than 255 pixels";
            return false;
        }
        (*glyphs)[c] = std::move(glyph);
    }
    return true;
}

bool assemble(const FontRequest& request, const std::vector<Glyph>& glyphs, int height,
              std::vector<uint8_t>* font, std::string* error) {
    uint32_t bits = 0;
    for (const Glyph& glyph : glyphs) bits += static_cast<uint32_t>(glyph.width);
    const uint32_t row_bytes = (bits + 7) / 8;
    const uint64_t length = font_header_size + uint64_t{row_bytes} * static_cast<uint32_t>(height);
    if (bits > 0xFFFF || length > 0xFFFF) {
        *error = "the font needs " + std::to_string(length) + " bytes, more than one entry holds";
        return false;
    }
    font->assign(static_cast<size_t>(length), 0);
    std::copy(request.name.begin(), request.name.end(), font->begin());
    (*font)[font_family_at] = request.family;
    (*font)[font_point_size_at] = request.pixel_size;
    put_word(*font, font_height_at, static_cast<uint32_t>(height));
    put_word(*font, font_row_bytes_at, row_bytes);
    put_word(*font, font_spacing_at, 0);
    put_word(*font, font_space_width_at, static_cast<uint32_t>(glyphs[' '].width));
    uint32_t offset = 0;
    for (size_t c = 0; c < 256; ++c) {
        const Glyph& glyph = glyphs[c];
        (*font)[font_widths_at + c] = static_cast<uint8_t>(glyph.width);
        put_word(*font, font_offsets_at + 2 * c, offset);
        for (size_t y = 0; y < glyph.cell.size(); ++y)
            for (size_t x = 0; x < glyph.cell[y].size(); ++x)
                if (glyph.cell[y][x]) {
                    const uint32_t bit = offset + static_cast<uint32_t>(x);
                    (*font)[font_header_size + y * row_bytes + bit / 8] |=
                        static_cast<uint8_t>(0x80 >> (bit % 8));
                }
        offset += static_cast<uint32_t>(glyph.width);
    }
    return true;
}

} // namespace

bool render_font(const FontRequest& request, std::vector<uint8_t>* font, std::string* error) {
    if (request.name.size() >= font_name_size || request.family == 0 || request.pixel_size == 0) {
        *error = "a name of at most 32 characters, a family and a size from 1 to 255";
        return false;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        *error = "FreeType does not start";
        return false;
    }
    FT_Face face = nullptr;
    bool done = false;
    if (FT_New_Face(library, request.face_path.c_str(), 0, &face) != 0) {
        *error = "cannot read the face " + request.face_path;
    } else {
        std::vector<Glyph> glyphs;
        int height = 0;
        done = render_glyphs(face, request, &glyphs, &height, error) &&
               assemble(request, glyphs, height, font, error);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return done;
}

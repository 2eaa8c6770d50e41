/*
 * Walks the chunks of an IFF picture in file order and turns them into an IffLayout that says
 * where the palette and rows lie and how a row is stored. BMHD and CAMG contents are gathered in
 * Chunks, a CMAP only has its place noted, and the first BODY ends the walk, so chunks after it
 * have no effect. At the BODY the gathered values become a layout, which for depths up to 8 is
 * also checked against the BODY's length.
 */
#include "modules/iff/iff_form.h"

#include <cstring>

#include "abi/picture_info.h"
#include "modules/common/module_file.h"

namespace {

constexpr uint32_t chunk_header_size = 8;
constexpr uint32_t form_header_size = 12;
constexpr uint8_t last_masking = 3; // lasso
constexpr uint32_t camg_ham = 0x800;
constexpr uint32_t camg_half_brite = 0x80;
constexpr uint8_t half_brite_planes = 6;
constexpr uint16_t true_colour = 24;

bool is_id(const uint8_t* bytes, const char* id) { return std::memcmp(bytes, id, 4) == 0; }

// What the chunks before the BODY said.
struct Chunks {
    // The header bytes are unset until this is true, so the walk refuses a BODY that comes before
    // a BMHD.
    bool have_header = false;
    uint8_t header[iff_bitmap_header_size];
    uint32_t camg = 0;
};

// A chunk longer than count is accepted and only its first bytes are read, while a shorter one is
// bad data.
uint16_t read_chunk(InputFile& file, uint32_t offset, uint32_t length, uint8_t* out, uint32_t count) {
    if (length < count) return PICTURE_ERROR_BAD_DATA;
    if (!file.seek(offset) || !file.read(out, count)) return PICTURE_ERROR_READ;
    return PICTURE_OK;
}

// The layout that the bitmap header and the display mode describe.
uint16_t describe(const Chunks& chunks, bool chunky, IffLayout* layout) {
    const uint8_t* header = chunks.header;
    layout->width = read_be16(header);
    layout->height = read_be16(header + 2);
    layout->planes = header[8];
    const uint8_t masking = header[9], compression = header[10];
    if (layout->width == 0 || layout->height == 0 || masking > last_masking ||
        compression > iff_compression_byterun1)
        return PICTURE_ERROR_BAD_DATA;
    layout->chunky = chunky;
    layout->packed = compression == iff_compression_byterun1;
    layout->mask_plane = masking == iff_masking_plane;
    layout->half_brite =
        !chunky && layout->planes == half_brite_planes && (chunks.camg & camg_half_brite) != 0;
    // Planes are padded to 16 bits: a width of 17 gives (17 + 15) / 16 * 2 = 4 bytes.
    const uint32_t padded_plane = (layout->width + 15u) / 16u * 2u;
    const uint32_t mask_bytes = layout->mask_plane ? padded_plane : 0;
    if (chunky) {
        if (layout->planes != 8) return PICTURE_ERROR_BAD_DATA;
        layout->depth = 8;
        // A width of 5 takes 6 bytes here; describe_body drops the padding again when stored rows
        // turn out to be exactly width times height bytes long.
        layout->plane_bytes = (layout->width + 1u) & ~1u; // rows padded to a word, like every IFF datum
        layout->row_bytes = layout->plane_bytes + mask_bytes;
        return PICTURE_OK;
    }
    const bool ham = (chunks.camg & camg_ham) != 0;
    // The HAM flag counts only with 5 to 8 planes; with fewer, the picture is taken as an ordinary
    // one of that many planes.
    if (layout->planes == 24 || layout->planes == 32 || (ham && layout->planes >= 5 && layout->planes <= 8))
        layout->depth = true_colour;
    else if (layout->planes >= 1 && layout->planes <= 8)
        layout->depth = layout->planes;
    else
        return PICTURE_ERROR_BAD_DATA;
    layout->plane_bytes = padded_plane;
    layout->row_bytes = padded_plane * layout->planes + mask_bytes;
    return PICTURE_OK;
}

// The layout, checked against the BODY's length.
uint16_t describe_body(const Chunks& chunks, bool chunky, uint32_t length, IffLayout* layout) {
    const uint16_t described = describe(chunks, chunky, layout);
    if (described != PICTURE_OK || layout->depth > 8) return described;
    // Some writers store PBM rows of an odd width without the pad byte;
    // stored rows show it by the BODY's length.
    if (chunky && !layout->packed && !layout->mask_plane &&
        length == uint64_t{layout->width} * layout->height)
        layout->plane_bytes = layout->row_bytes = layout->width;
    // Too short for its rows even at the best packing (two bytes for a run
    // of 128): refused before the picture is made.
    const uint64_t rows = uint64_t{layout->row_bytes} * layout->height;
    // 1000 bytes of packed rows can't take less than (1000 + 127) / 128 * 2 = 16 bytes. The 64-bit
    // product keeps large pictures from wrapping the comparison.
    const uint64_t shortest = layout->packed ? (rows + 127u) / 128u * 2u : rows;
    return length < shortest ? PICTURE_ERROR_BAD_DATA : PICTURE_OK;
}

} // namespace

uint16_t iff_parse_form(InputFile& file, IffLayout* layout) {
    uint8_t form[form_header_size];
    if (!file.read(form, sizeof form)) return file.short_read_error();
    const bool chunky = is_id(form + 8, "PBM ");
    if (!is_id(form, "FORM") || (!chunky && !is_id(form + 8, "ILBM"))) return PICTURE_ERROR_BAD_DATA;
    // A file shorter than its FORM says has been cut off.
    const uint32_t form_length = read_be32(form + 4);
    // The 12 bytes just read mean the size is at least 12, so the subtraction can't wrap. The
    // minimum of 4 covers the form type and keeps form_end at 12 or more, which the loop condition
    // relies on.
    if (form_length < 4 || form_length > file.size() - chunk_header_size) return PICTURE_ERROR_BAD_DATA;
    const uint32_t form_end = chunk_header_size + form_length;

    Chunks chunks;
    layout->palette_entries = 0;
    uint32_t at = form_header_size;
    while (at <= form_end - chunk_header_size) {
        uint8_t chunk[chunk_header_size];
        if (!file.seek(at) || !file.read(chunk, sizeof chunk)) return PICTURE_ERROR_READ;
        const uint32_t length = read_be32(chunk + 4), data = at + chunk_header_size;
        // The loop condition has made sure that data does not pass form_end; comparing with what
        // is left, rather than adding length, avoids a 32-bit wrap.
        if (length > form_end - data) return PICTURE_ERROR_BAD_DATA;
        uint16_t result = PICTURE_OK;
        if (is_id(chunk, "BMHD")) {
            result = read_chunk(file, data, length, chunks.header, iff_bitmap_header_size);
            chunks.have_header = result == PICTURE_OK;
        } else if (is_id(chunk, "CAMG")) {
            uint8_t mode[4];
            result = read_chunk(file, data, length, mode, sizeof mode);
            chunks.camg = read_be32(mode);
        } else if (is_id(chunk, "CMAP")) {
            // A partial last entry is dropped, and a later CMAP replaces an earlier one.
            const uint32_t entries = length / 3;
            layout->palette_entries = static_cast<uint16_t>(entries < 256 ? entries : 256);
            layout->palette_offset = data;
        } else if (is_id(chunk, "BODY")) {
            if (!chunks.have_header) return PICTURE_ERROR_BAD_DATA;
            layout->body_offset = data;
            layout->body_end = data + length;
            return describe_body(chunks, chunky, length, layout);
        }
        if (result != PICTURE_OK) return result;
        // Odd-length chunks are followed by a pad byte.
        at = data + length + (length & 1u);
        if (at > form_end) break;
    }
    return PICTURE_ERROR_BAD_DATA; // no BODY
}

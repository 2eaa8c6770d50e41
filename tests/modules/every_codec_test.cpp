// What every codec does alike, one row of the table per format.
#include <gtest/gtest.h>

#include "modules/bmp/bmp_codec.h"
#include "modules/gif/gif_codec.h"
#include "modules/pcx/pcx_codec.h"
#include "modules/png/png_codec.h"
#include "modules/tif/tif_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

struct CodecRow {
    const char* extension;
    const FormatCodec* codec;
};

class EveryCodec : public CodecTest, public ::testing::WithParamInterface<CodecRow> {
protected:
    std::string name(const char* stem) const { return std::string(stem) + "." + GetParam().extension; }
    const FormatCodec& codec() const { return *GetParam().codec; }
};

// The program's row sink returns 0 for Esc during a load; its row source
// gives no row for Esc during a save.
TEST_P(EveryCodec, StopsWhenTheRowSinkOrTheRowSourceSaysSo) {
    ASSERT_EQ(save(codec(), name("STOP"), pattern_picture(10, 6, 8)), 0);
    Picture picture;
    EXPECT_EQ(load(codec(), name("STOP"), &picture, nullptr, 2), PICTURE_ERROR_CANCELLED);
    EXPECT_EQ(save(codec(), name("CUT"), pattern_picture(10, 6, 8), 0, 3), PICTURE_ERROR_CANCELLED);
}

TEST_P(EveryCodec, MissingFileCannotBeOpened) {
    Picture picture;
    EXPECT_EQ(load(codec(), name("NONE"), &picture), PICTURE_ERROR_OPEN);
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryCodec,
                         ::testing::Values(CodecRow{"PCX", &pcx_codec}, CodecRow{"BMP", &bmp_codec},
                                           CodecRow{"GIF", &gif_codec}, CodecRow{"PNG", &png_codec},
                                           CodecRow{"TIF", &tif_codec}),
                         [](const auto& row) { return std::string(row.param.extension); });

} // namespace

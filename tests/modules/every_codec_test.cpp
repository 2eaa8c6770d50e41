// What every codec does alike: a row sink or row source that stops it, and
// a file that is not there.
#include <gtest/gtest.h>

#include "modules/bmp/bmp_codec.h"
#include "modules/gif/gif_codec.h"
#include "modules/iff/iff_codec.h"
#include "modules/macpaint/macpaint_codec.h"
#include "modules/pcx/pcx_codec.h"
#include "modules/png/png_codec.h"
#include "modules/tif/tif_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

struct Format {
    const FormatCodec* codec;
    const char* extension;
};

// The extension serves to name the test files and the failing format in messages; the codec is
// called through its pointer.
const Format formats[] = {{&pcx_codec, "PCX"}, {&bmp_codec, "BMP"}, {&gif_codec, "GIF"},
                          {&tif_codec, "TIF"}, {&iff_codec, "LBM"}, {&macpaint_codec, "MAC"},
                          {&png_codec, "PNG"}};

using EveryCodec = CodecTest;

// The picture has six rows, so both stops fall in the middle: the sink refuses after its second
// row, and the source gives three rows and then null. The good file must be saved and loaded
// first, because the stopped save writes to the same name.
TEST_F(EveryCodec, StopsWhenTheRowSinkOrTheRowSourceSaysSo) {
    for (const Format& format : formats) {
        const std::string name = std::string("STOP.") + format.extension;
        const Picture picture = pattern_picture(10, 6, 1); // a depth every format writes
        ASSERT_EQ(save(*format.codec, name, picture), 0) << name;
        Picture loaded;
        EXPECT_EQ(load(*format.codec, name, &loaded, nullptr, 2), PICTURE_ERROR_CANCELLED) << name;
        EXPECT_EQ(save(*format.codec, name, picture, 0, 3), PICTURE_ERROR_CANCELLED) << name;
    }
}

// Nothing is saved under this name in the test's own drive. The fixture returns the first error,
// so a failure of read_info already satisfies the check.
TEST_F(EveryCodec, AMissingFileCannotBeOpened) {
    for (const Format& format : formats) {
        Picture picture;
        EXPECT_EQ(load(*format.codec, std::string("NONE.") + format.extension, &picture), PICTURE_ERROR_OPEN)
            << format.extension;
    }
}

} // namespace

// The PostScript streams of print jobs, rendered by Ghostscript: the
// headers must set the picture up so that the rows that follow come out
// as the picture, at the top left of the page, at the chosen size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/print_job.h"
#include "resources/config_block.h"
#include "tests/print/print_fixture.h"
#include "tests/support/rendered_page.h"

namespace {

class PostScriptRenderTest : public PrintTest, public ::testing::WithParamInterface<uint16_t> {
protected:
    // The job's stream on a 200 x 100 point page at 72 pixels an inch.
    RenderedPage render() {
        std::string failure;
        const RenderedPage page = render_postscript(drive.host("LPT1.PRN"), 200, 100, false, &failure);
        EXPECT_EQ("", failure);
        return page;
    }
};

TEST_P(PostScriptRenderTest, ThePictureLandsTopLeftAtItsSize) {
    start_program();
    // 60 x 32 dots, the first 32 columns black: at 75 DPI (1.04 dots a
    // point) the picture is 57.7 x 30.8 points, its black columns 30.8
    // points wide. At 1 bit the rows carry 64 bits; the last four must not show.
    const uint16_t depth = GetParam();
    const uint8_t white_index = depth == 1 ? 1 : 255;
    make_picture(60, 32, depth, [&](int x, int) { return x < 32 ? 0 : white_index; });
    config_block.default_printer = 4;
    ASSERT_EQ(0, print_job(1, nullptr));
    const RenderedPage page = render();
    ASSERT_EQ(200, page.width);
    ASSERT_EQ(100, page.height);
    // White prints as its level: 254 (the luminance of 255, 255, 255) in
    // grey, a set bit at 1 bit; the paper beyond the picture is 255.
    const int white = depth == 1 ? 255 : 254;
    struct Spot {
        int x, y, grey;
    };
    const Spot spots[] = {
        {1, 1, 0},      {29, 29, 0},     // black part
        {33, 1, white}, {56, 29, white}, // white part
        {59, 10, 255},  {10, 33, 255},   // beyond the picture
    };
    for (const Spot& s : spots) EXPECT_EQ(std::vector<int>{s.grey}, page.at(s.x, s.y)) << s.x << "," << s.y;
}

INSTANTIATE_TEST_SUITE_P(Depths, PostScriptRenderTest, ::testing::Values(uint16_t{1}, uint16_t{8}),
                         [](const ::testing::TestParamInfo<uint16_t>& param_info) {
                             return "depth_" + std::to_string(param_info.param);
                         });

} // namespace

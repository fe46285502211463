#include <gtest/gtest.h>

#include "engine/ui/SvgSize.h"

namespace engine {
namespace {

TEST(SvgSizeTest, ReadsTheSizeOfAnSvgRoot) {
    struct Case {
        const char* svg;
        bool ok;
        float width, height;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="96" viewBox="0 0 256 96">)", true,
         256, 96},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 1920 1080" xmlns="x">)", true, 1920, 1080},
        {R"(<svg width="40px" height="20px">)", true, 40, 20},
        {R"(<svg stroke-width="3" viewBox="0,0,128,72">)", true, 128, 72},  // "stroke-width" is not "width"
        {R"(<svg xmlns="x">)", false, 0, 0},
        {R"(<rect width="5" height="5"/>)", false, 0, 0},
    };
    for (const Case& c : cases) {
        float w = 0, h = 0;
        EXPECT_EQ(SvgSize::Read(c.svg, w, h), c.ok) << c.svg;
        if (c.ok) {
            EXPECT_FLOAT_EQ(w, c.width) << c.svg;
            EXPECT_FLOAT_EQ(h, c.height) << c.svg;
        }
    }
}

}  // namespace
}  // namespace engine

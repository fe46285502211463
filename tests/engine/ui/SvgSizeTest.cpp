/*
 * Feeds short inline SVG strings to two static readers: one reports the size of the root element,
 * the other whether the picture is certain to be opaque at every pixel. Both tests walk a table of
 * cases and print the string of a case that fails.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/SvgSize.h"

namespace engine {
namespace {

TEST(SvgSizeTest, ReadsTheSizeOfAnSvgRoot) {
    struct Case {
        const char* svg;
        bool ok;
        float width, height;
    };
    // Without width and height on the root, the size comes from the last two viewBox numbers,
    // parted by blanks or commas: "0,0,128,72" gives 128 x 72. A root with neither, or one that is
    // not svg, has to fail.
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

// Only a first shape that plainly paints every pixel opaque says so; anything that may leave a pixel
// translucent says no.
TEST(SvgSizeTest, TellsAPictureOpaqueThroughoutOnlyFromAPlainCoveringRectangle) {
    // The raw strings carry the delimiter s because values such as url(#g1) put a closing bracket
    // right before a quote, which would end a plain raw string.
    const std::string head = R"s(<svg xmlns="x" width="192" height="108" viewBox="0 0 192 108">)s";
    const std::string sky =
        R"s(<defs><linearGradient id="g1" x1="0" y1="0" x2="0" y2="86">)s"
        R"s(<stop offset="0%" stop-color="#0f1a3a"/><stop offset="100%" stop-color="#2a3a6a"/>)s"
        R"s(</linearGradient></defs><g>)s";
    struct Case {
        std::string svg;
        bool opaque;
    };
    // The rectangle may be larger than the canvas but must leave no gap. At x 1 it covers 1 to 193
    // and misses the first column; with a viewBox starting at 10 the canvas runs to 202 while the
    // rectangle ends at 192. The circle of radius 500 would cover the canvas too, yet a first
    // shape other than a rectangle gets a no.
    const Case cases[] = {
        {head + sky + R"s(<rect x="0" y="0" width="192" height="108" fill="url(#g1)"/><circle r="3"/>)s",
         true},
        {head + R"s(<rect width="200" height="108" fill="#abc"/>)s", true},
        {R"s(<svg width="192" height="108"><rect width="192" height="108" fill="#abc"/>)s", true},
        {head + R"s(<rect width="192" height="108" fill="#aabbcc80"/>)s", false},    // alpha in the colour
        {head + R"s(<rect width="192" height="108" fill="#abc" rx="4"/>)s", false},  // rounded corners
        {head + R"s(<rect width="192" height="108" fill="#abc" opacity="0.9"/>)s", false},
        {head + R"s(<rect width="192" height="108" fill="#abc" transform="rotate(3)"/>)s", false},
        {head + R"s(<rect width="191" height="108" fill="#abc"/>)s", false},  // a column short
        {head + R"s(<rect x="1" width="192" height="108" fill="#abc"/>)s", false},
        {head + R"s(<rect width="192" height="108"/>)s", false},  // no fill given
        {head + R"s(<circle r="500" fill="#abc"/><rect width="192" height="108" fill="#abc"/>)s", false},
        {head + R"s(<g opacity="0.5"><rect width="192" height="108" fill="#abc"/></g>)s", false},
        {head + R"s(<rect width="192" height="108" fill="url(#none)"/>)s", false},
        {head + R"s(<defs><linearGradient id="g1"><stop offset="0" stop-color="#fff" stop-opacity="0.5"/>)s"
                R"s(</linearGradient></defs><rect width="192" height="108" fill="url(#g1)"/>)s",
         false},
        {R"s(<svg width="192" height="108" viewBox="10 0 192 108"><rect width="192" height="108" fill="#abc"/>)s",
         false},  // the canvas shifted
        {R"s(<svg width="192" height="108" opacity="0.5"><rect width="192" height="108" fill="#abc"/>)s",
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgSize::OpaqueThroughout(c.svg + "</svg>"), c.opaque) << c.svg;
}

}  // namespace
}  // namespace engine

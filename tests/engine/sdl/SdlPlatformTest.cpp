#include "engine/sdl/SdlPlatform.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SdlPlatform, OpensOnlyPlainWebAddresses) {
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"ftp://example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlPlatform::IsWebAddress(c.url), c.web) << c.url;
    EXPECT_FALSE(SdlPlatform::OpenUrl("file:///etc/passwd"));
}

}  // namespace
}  // namespace engine

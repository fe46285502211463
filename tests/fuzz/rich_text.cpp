// The rich-text parser on any text: never crashes, and every character it gives has a finite, sane size.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ParsedText parsed;
    engine::RichText::Parse(fuzz::Text(data, size), true, parsed);
    for (const engine::TextElement& element : parsed.elements) {
        const float resolved = element.ResolveSize(40);
        fuzz::Require(std::isfinite(resolved) && resolved >= 0 && resolved <= 40000, "an unusable text size");
        if (element.spriteIndex >= 0)
            fuzz::Require(static_cast<size_t>(element.spriteIndex) < parsed.spriteNames.size(),
                          "a sprite index past the names");
    }
    return 0;
}

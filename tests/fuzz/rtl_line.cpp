// The right-to-left line fix on any line (the first byte picks the split length and the language): never
// crashes, and every drawn character names logical characters that exist.
#include "FuzzSupport.h"
#include "engine/localization/RtlLineFixer.h"
#include "engine/text/Utf8.h"
#include "game/screens/KurdishRTLFixer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static engine::RtlLineFixer fixer = [] {
        engine::RtlLineFixer made;
        made.SetMappedLanguageHook("ku", &game::KurdishRTLFixer::FixWithSources);
        return made;
    }();
    const int maxLength = data[0] & 0x1F;
    const char* language = (data[0] & 0x20) != 0 ? "ku" : "ar";
    const std::string_view line = fuzz::Text(data + 1, size - 1);

    fixer.Fix(line, maxLength, language);
    const std::u32string logical = engine::Utf8::Decode(line);
    engine::TransformedLine out;
    fixer.Fix(logical, maxLength, language, out);
    fuzz::Require(out.sources.size() == out.text.size(), "sources do not run parallel to the drawn line");
    for (const engine::SourceSpan& span : out.sources) {
        if (span.first > span.last) continue;  // a character of no logical one
        fuzz::Require(span.first >= 0 && static_cast<size_t>(span.last) < logical.size(),
                      "a drawn character names a logical one that does not exist");
    }
    return 0;
}

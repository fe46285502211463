// The Kurdish re-shaper on any UTF-16 text: never crashes, and each output unit names an input unit.
#include "FuzzSupport.h"
#include "game/screens/KurdishRTLFixer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    game::KurdishRTLFixer::Fix(text);
    std::vector<int32_t> sources;
    const std::u16string shaped = game::KurdishRTLFixer::FixWithSources(text, sources);
    fuzz::Require(sources.size() == shaped.size(), "sources do not run parallel to the output");
    for (int32_t source : sources)
        fuzz::Require(source >= 0 && static_cast<size_t>(source) < text.size(), "an output names no input");
    return 0;
}

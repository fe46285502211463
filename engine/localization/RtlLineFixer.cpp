#include "engine/localization/RtlLineFixer.h"

#include <fribidi/fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/localization/Unicode.h"

namespace engine {
namespace {

constexpr char32_t kFirstPlaceholder = 0xFFFB;
constexpr char32_t kLastPlaceholder = 0xFF00;  // far below any real tag count on one line
constexpr char32_t kZeroWidthNoBreakSpace = 0xFEFF;

bool IsPlaceholder(char32_t c) {
    return c <= kFirstPlaceholder && c >= kLastPlaceholder;
}

// Cuts every "<...>" tag out of the line, leaving one placeholder each (U+FFFB, U+FFFA, ...).
std::u32string CutTags(const std::u32string& line, std::vector<std::u32string>& tags) {
    std::u32string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == U'<') {
            const size_t close = line.find(U'>', i + 1);
            const size_t reopen = line.find(U'<', i + 1);
            const bool isTag = close != std::u32string::npos && close > i + 1 &&
                               (reopen == std::u32string::npos || reopen > close);
            if (isTag && kFirstPlaceholder - tags.size() > kLastPlaceholder) {
                tags.push_back(line.substr(i, close - i + 1));
                out.push_back(static_cast<char32_t>(kFirstPlaceholder - (tags.size() - 1)));
                i = close;
                continue;
            }
        }
        out.push_back(line[i]);
    }
    return out;
}

// In visual order the tags of a right-to-left run appear mirrored, so the placeholder of the first tag
// takes the last tag, and so on: an opening tag stays in front of the text it opens.
std::u32string PutTagsBack(const std::u32string& visual, const std::vector<std::u32string>& tags) {
    std::u32string out;
    out.reserve(visual.size() + tags.size() * 8);
    for (char32_t c : visual) {
        if (IsPlaceholder(c)) {
            const size_t index = kFirstPlaceholder - c;
            if (index < tags.size()) {
                out += tags[tags.size() - 1 - index];
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

void RtlLineFixer::SetLanguageHook(std::string code, LanguageHook hook) {
    hookCode_ = hook ? std::move(code) : std::string();
    hook_ = std::move(hook);
}

std::string RtlLineFixer::Fix(std::string_view line, int maxLength, std::string_view languageCode) const {
    if (line.empty()) return std::string(line);
    std::u32string text = unicode::Utf8To32(line);
    if (text.front() == U'!' || text.front() == U'.' || text.front() == U'?') {
        std::rotate(text.begin(), text.begin() + 1, text.end());
    }
    std::vector<std::u32string> tags;
    text = CutTags(text, tags);
    std::u32string unixLines;
    unixLines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
        unixLines.push_back(text[i]);
    }
    text = SplitToLength(unixLines, maxLength);

    std::u32string visual;
    visual.reserve(text.size());
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        visual += ToVisual(text.substr(start, end - start));
        if (end == text.size()) break;
        visual.push_back(U'\n');
        start = end + 1;
    }

    if (hook_ && languageCode == hookCode_) {
        std::u32string prepared;
        prepared.reserve(visual.size());
        for (char32_t c : visual) {
            if (c == kZeroWidthNoBreakSpace) continue;  // the ligature filler would break the joins
            prepared.push_back(c == 0xFBD9 || c == 0xFBDA ? U'\u06C6' : c);
        }
        visual = unicode::Utf16To32(hook_(unicode::Utf32To16(prepared)));
    } else {
        std::erase(visual, kZeroWidthNoBreakSpace);
    }
    return unicode::Utf32To8(PutTagsBack(visual, tags));
}

std::u32string RtlLineFixer::SplitToLength(const std::u32string& text, int maxLength) {
    if (maxLength <= 0) return text;
    std::u32string out;
    out.reserve(text.size() + text.size() / static_cast<size_t>(maxLength) + 1);
    size_t lineStart = 0;  // index in out
    size_t lastSpace = std::u32string::npos;
    for (char32_t c : text) {
        if (c == U'\n') {
            out.push_back(c);
            lineStart = out.size();
            lastSpace = std::u32string::npos;
            continue;
        }
        const bool full = out.size() - lineStart >= static_cast<size_t>(maxLength);
        if (full && c == U' ') {  // the space itself becomes the break
            out.push_back(U'\n');
            lineStart = out.size();
            lastSpace = std::u32string::npos;
            continue;
        }
        if (full) {
            if (lastSpace != std::u32string::npos && lastSpace >= lineStart) {
                out[lastSpace] = U'\n';
                lineStart = lastSpace + 1;
            } else {
                out.push_back(U'\n');
                lineStart = out.size();
            }
            lastSpace = std::u32string::npos;
        }
        if (c == U' ') lastSpace = out.size();
        out.push_back(c);
    }
    return out;
}

std::u32string RtlLineFixer::ToVisual(const std::u32string& line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (length == 0) return line;
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    std::vector<FriBidiJoiningType> joining(line.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    fribidi_get_joining_types(chars.data(), length, joining.data());
    // FriBidi classes some placeholder code points as letters or joiners; tags must stay neutral.
    for (size_t i = 0; i < line.size(); ++i) {
        if (IsPlaceholder(line[i])) {
            types[i] = FRIBIDI_TYPE_ON;
            joining[i] = FRIBIDI_JOINING_TYPE_U;
        }
    }
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                            levels.data()) == 0) {
        return line;
    }
    std::vector<FriBidiArabicProp> arabic(joining.begin(), joining.end());
    fribidi_join_arabic(types.data(), length, levels.data(), arabic.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, arabic.data(),
                  chars.data());
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types.data(), length, 0, direction,
                             levels.data(), chars.data(), nullptr) == 0) {
        return line;
    }
    return std::u32string(chars.begin(), chars.end());
}

}  // namespace engine

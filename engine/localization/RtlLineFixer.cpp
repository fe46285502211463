#include "engine/localization/RtlLineFixer.h"

#include <fribidi/fribidi.h>

#include <algorithm>
#include <numeric>

#include "engine/localization/Unicode.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

constexpr char32_t kFirstPlaceholder = 0xFFFB;
constexpr char32_t kLastPlaceholder = 0xFF00;  // far below any real tag count on one line
constexpr char32_t kZeroWidthNoBreakSpace = 0xFEFF;

bool IsPlaceholder(char32_t c) {
    return c <= kFirstPlaceholder && c >= kLastPlaceholder;
}

bool IsLamAlefLigature(char32_t c) {
    return c >= 0xFEF5 && c <= 0xFEFC;
}

SourceSpan Merge(SourceSpan a, SourceSpan b) {
    return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

// One "<...>" tag of the line, with where each of its characters came from.
struct CutTag {
    std::u32string text;
    std::vector<SourceSpan> spans;
    TagKind kind = TagKind::None;
    size_t closer = 0;  // for an opening style tag, the tag that closed it (0: none did)
};

// The line's tags taken out of the text. Style tags (bold, italic, colour, size) leave no trace in the text:
// each logical character instead remembers the style tags open around it (`contextOf`, by logical index,
// into `contexts`, each a list of opening tags outermost first). Every other tag (a sprite, a line break, a
// tag the text shows as typed) stays in the text as one neutral placeholder, U+FFFB downwards by `atoms`.
struct CutTags {
    std::vector<CutTag> tags;
    std::vector<size_t> atoms;
    std::vector<std::vector<size_t>> contexts{{}};
    std::vector<size_t> contextOf;
};

// The tag starting at `i`, or none: "<" up to the next ">" with no "<" between and something inside.
size_t TagEnd(const std::u32string& line, size_t i) {
    if (line[i] != U'<') return std::u32string::npos;
    const size_t close = line.find(U'>', i + 1);
    const size_t reopen = line.find(U'<', i + 1);
    const bool isTag =
        close != std::u32string::npos && close > i + 1 && (reopen == std::u32string::npos || reopen > close);
    return isTag ? close : std::u32string::npos;
}

// Applies a style tag to the open list; false when it is a closing tag with nothing of its kind open.
bool ApplyStyle(std::vector<CutTag>& tags, TagInfo info, size_t tag, std::vector<size_t>& open) {
    if (!info.closing) {
        open.push_back(tag);
        return true;
    }
    for (size_t k = open.size(); k-- > 0;) {
        if (tags[open[k]].kind != info.kind) continue;
        tags[open[k]].closer = tag;
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
        return true;
    }
    return false;
}

void Cut(std::u32string& line, std::vector<SourceSpan>& spans, CutTags& cut) {
    std::u32string out;
    std::vector<SourceSpan> outSpans;
    out.reserve(line.size());
    outSpans.reserve(line.size());
    cut.contextOf.assign(line.size(), 0);
    std::vector<size_t> open;
    for (size_t i = 0; i < line.size(); ++i) {
        const size_t origin = static_cast<size_t>(spans[i].first);
        cut.contextOf[origin] = cut.contexts.size() - 1;
        const size_t close = TagEnd(line, i);
        if (close != std::u32string::npos && kFirstPlaceholder - cut.atoms.size() > kLastPlaceholder) {
            CutTag tag;
            tag.text = line.substr(i, close - i + 1);
            tag.spans.assign(spans.begin() + static_cast<std::ptrdiff_t>(i),
                             spans.begin() + static_cast<std::ptrdiff_t>(close + 1));
            const TagInfo info =
                RichText::ReadTag(unicode::Utf32To8(tag.text.substr(1, tag.text.size() - 2)));
            tag.kind = info.kind;
            cut.tags.push_back(std::move(tag));
            i = close;
            if (info.IsStyle() && ApplyStyle(cut.tags, info, cut.tags.size() - 1, open)) {
                cut.contexts.push_back(open);
                continue;
            }
            cut.atoms.push_back(cut.tags.size() - 1);
            out.push_back(static_cast<char32_t>(kFirstPlaceholder - (cut.atoms.size() - 1)));
            outSpans.push_back(cut.tags.back().spans.front());
            continue;
        }
        out.push_back(line[i]);
        outSpans.push_back(spans[i]);
    }
    line = std::move(out);
    spans = std::move(outSpans);
}

// Writes the tags back into the visual line: each drawn character is wrapped in the style tags that were
// open around the logical character it shows, so styles follow the words whatever order they are drawn
// in. Spans are reopened and closed only where the style changes, always properly nested.
class TagWriter {
public:
    TagWriter(const CutTags& cut, TransformedLine& out) : cut_(cut), out_(out) {}

    void Put(char32_t c, SourceSpan span) {
        const size_t origin =
            std::min(static_cast<size_t>(std::max(span.first, 0)), cut_.contextOf.size() - 1);
        Enter(cut_.contexts[cut_.contextOf[origin]]);
        if (IsPlaceholder(c) && static_cast<size_t>(kFirstPlaceholder - c) < cut_.atoms.size()) {
            Write(cut_.tags[cut_.atoms[kFirstPlaceholder - c]]);
            return;
        }
        out_.text.push_back(c);
        out_.sources.push_back(span);
    }

    void Finish() { Enter({}); }

private:
    void Enter(const std::vector<size_t>& wanted) {
        size_t common = 0;
        while (common < open_.size() && common < wanted.size() && open_[common] == wanted[common]) ++common;
        while (open_.size() > common) {
            const CutTag& opening = cut_.tags[open_.back()];
            if (opening.closer > 0) {
                Write(cut_.tags[opening.closer]);
            } else {
                Close(opening);
            }
            open_.pop_back();
        }
        for (size_t k = common; k < wanted.size(); ++k) {
            Write(cut_.tags[wanted[k]]);
            open_.push_back(wanted[k]);
        }
    }

    void Write(const CutTag& tag) {
        out_.text += tag.text;
        out_.sources.insert(out_.sources.end(), tag.spans.begin(), tag.spans.end());
    }

    // "</name>" for an opening tag the line never closed, its characters standing for the tag's name.
    void Close(const CutTag& tag) {
        const size_t nameEnd = std::min(tag.text.find_first_of(U"= >"), tag.text.size() - 1);
        out_.text += U"</" + tag.text.substr(1, nameEnd - 1) + U">";
        out_.sources.push_back(tag.spans.front());
        out_.sources.insert(out_.sources.end(), tag.spans.begin(),
                            tag.spans.begin() + static_cast<std::ptrdiff_t>(nameEnd));
        out_.sources.push_back(tag.spans[nameEnd]);
    }

    const CutTags& cut_;
    TransformedLine& out_;
    std::vector<size_t> open_;
};

void PutTagsBack(const std::u32string& visual, const std::vector<SourceSpan>& spans, const CutTags& cut,
                 TransformedLine& out) {
    out.text.reserve(visual.size() + cut.tags.size() * 8);
    out.sources.reserve(visual.size() + cut.tags.size() * 8);
    TagWriter writer(cut, out);
    for (size_t k = 0; k < visual.size(); ++k) writer.Put(visual[k], spans[k]);
    writer.Finish();
}

// Drops every U+FEFF with its span (the ligature filler already lent its span to the ligature).
void EraseFillers(std::u32string& text, std::vector<SourceSpan>& spans) {
    size_t kept = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == kZeroWidthNoBreakSpace) continue;
        text[kept] = text[k];
        spans[kept] = spans[k];
        ++kept;
    }
    text.resize(kept);
    spans.resize(kept);
}

}  // namespace

void RtlLineFixer::SetLanguageHook(std::string code, LanguageHook hook) {
    hookCode_ = hook ? std::move(code) : std::string();
    hook_ = std::move(hook);
    mappedHook_ = nullptr;
}

void RtlLineFixer::SetMappedLanguageHook(std::string code, MappedLanguageHook hook) {
    hookCode_ = hook ? std::move(code) : std::string();
    mappedHook_ = std::move(hook);
    hook_ = nullptr;
}

std::string RtlLineFixer::Fix(std::string_view line, int maxLength, std::string_view languageCode) const {
    if (line.empty()) return std::string(line);
    TransformedLine fixed;
    Fix(unicode::Utf8To32(line), maxLength, languageCode, fixed);
    return unicode::Utf32To8(fixed.text);
}

void RtlLineFixer::Fix(const std::u32string& line, int maxLength, std::string_view languageCode,
                       TransformedLine& out) const {
    out.text.clear();
    out.sources.clear();
    if (line.empty()) return;
    std::u32string text = line;
    Spans spans(line.size());
    for (size_t i = 0; i < spans.size(); ++i) spans[i] = {static_cast<int32_t>(i), static_cast<int32_t>(i)};
    if (text.front() == U'!' || text.front() == U'.' || text.front() == U'?') {
        std::rotate(text.begin(), text.begin() + 1, text.end());
        std::rotate(spans.begin(), spans.begin() + 1, spans.end());
    }
    CutTags cut;
    Cut(text, spans, cut);
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
        text[kept] = text[i];
        spans[kept] = spans[i];
        ++kept;
    }
    text.resize(kept);
    spans.resize(kept);
    std::u32string split;
    Spans splitSpans;
    Split(text, spans, maxLength, split, splitSpans);

    std::u32string visual;
    Spans visualSpans;
    visual.reserve(split.size());
    visualSpans.reserve(split.size());
    size_t start = 0;
    while (start <= split.size()) {
        size_t end = split.find(U'\n', start);
        if (end == std::u32string::npos) end = split.size();
        ToVisual(split.substr(start, end - start),
                 Spans(splitSpans.begin() + static_cast<std::ptrdiff_t>(start),
                       splitSpans.begin() + static_cast<std::ptrdiff_t>(end)),
                 visual, visualSpans);
        if (end == split.size()) break;
        visual.push_back(U'\n');
        visualSpans.push_back(splitSpans[end]);
        start = end + 1;
    }

    if ((hook_ || mappedHook_) && languageCode == hookCode_) {
        RunHook(visual, visualSpans);
    } else {
        EraseFillers(visual, visualSpans);
    }
    PutTagsBack(visual, visualSpans, cut, out);
}

void RtlLineFixer::RunHook(std::u32string& visual, Spans& spans) const {
    // The ligature filler would break the joins, and the hook knows oe only as its base letter.
    EraseFillers(visual, spans);
    for (char32_t& c : visual) {
        if (c == 0xFBD9 || c == 0xFBDA) c = U'\u06C6';
    }
    const std::u16string input = unicode::Utf32To16(visual);
    std::vector<int32_t> unitToChar;  // input unit -> index in `visual`
    unitToChar.reserve(input.size());
    for (size_t k = 0; k < visual.size(); ++k) {
        unitToChar.push_back(static_cast<int32_t>(k));
        if (visual[k] >= 0x10000 && visual[k] <= 0x10FFFF) unitToChar.push_back(static_cast<int32_t>(k));
    }
    std::vector<int32_t> unitSource;
    const std::u16string output = mappedHook_ ? mappedHook_(input, unitSource) : hook_(input);
    const bool mapped = mappedHook_ && unitSource.size() == output.size();

    std::u32string result;
    Spans resultSpans;
    result.reserve(output.size());
    resultSpans.reserve(output.size());
    std::vector<int32_t> owner(visual.size(), -1);  // input character -> the first output naming it
    const auto lastInput = static_cast<int32_t>(visual.size()) - 1;
    for (size_t u = 0; u < output.size(); ++u) {
        const char16_t unit = output[u];
        const size_t first = u;
        char32_t c = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && u + 1 < output.size() && output[u + 1] >= 0xDC00 &&
            output[u + 1] <= 0xDFFF) {
            c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (output[u + 1] - 0xDC00);
            ++u;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            c = 0xFFFD;
        }
        int32_t from = std::min(static_cast<int32_t>(result.size()), lastInput);
        if (mapped && unitSource[first] >= 0 && static_cast<size_t>(unitSource[first]) < unitToChar.size())
            from = unitToChar[static_cast<size_t>(unitSource[first])];
        result.push_back(c);
        if (from < 0) {
            resultSpans.push_back({});
            continue;
        }
        resultSpans.push_back(spans[static_cast<size_t>(from)]);
        if (owner[static_cast<size_t>(from)] < 0)
            owner[static_cast<size_t>(from)] = static_cast<int32_t>(result.size()) - 1;
    }
    if (mapped && !result.empty()) {
        // Characters the hook merged away belong to the output before them (after them at the start).
        int32_t current = -1;
        for (int32_t o : owner) {
            if (o >= 0) {
                current = o;
                break;
            }
        }
        for (size_t k = 0; k < owner.size() && current >= 0; ++k) {
            if (owner[k] >= 0) {
                current = owner[k];
                continue;
            }
            resultSpans[static_cast<size_t>(current)] =
                Merge(resultSpans[static_cast<size_t>(current)], spans[k]);
        }
    }
    visual = std::move(result);
    spans = std::move(resultSpans);
}

std::u32string RtlLineFixer::SplitToLength(const std::u32string& text, int maxLength) {
    std::u32string out;
    Spans outSpans;
    Split(text, Spans(text.size()), maxLength, out, outSpans);
    return out;
}

void RtlLineFixer::Split(const std::u32string& text, const Spans& spans, int maxLength, std::u32string& out,
                         Spans& outSpans) {
    out.clear();
    outSpans.clear();
    if (maxLength <= 0) {
        out = text;
        outSpans = spans;
        return;
    }
    out.reserve(text.size() + text.size() / static_cast<size_t>(maxLength) + 1);
    outSpans.reserve(out.capacity());
    auto push = [&](char32_t c, SourceSpan span) {
        out.push_back(c);
        outSpans.push_back(span);
    };
    size_t lineStart = 0;  // index in out
    size_t lastSpace = std::u32string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            push(c, spans[i]);
            lineStart = out.size();
            lastSpace = std::u32string::npos;
            continue;
        }
        const bool full = out.size() - lineStart >= static_cast<size_t>(maxLength);
        if (full && c == U' ') {  // the space itself becomes the break
            push(U'\n', spans[i]);
            lineStart = out.size();
            lastSpace = std::u32string::npos;
            continue;
        }
        if (full) {
            if (lastSpace != std::u32string::npos && lastSpace >= lineStart) {
                out[lastSpace] = U'\n';
                lineStart = lastSpace + 1;
            } else {
                push(U'\n', outSpans.back());  // full, so the line holds a character
                lineStart = out.size();
            }
            lastSpace = std::u32string::npos;
        }
        if (c == U' ') lastSpace = out.size();
        push(c, spans[i]);
    }
}

void RtlLineFixer::ToVisual(const std::u32string& line, const Spans& spans, std::u32string& out,
                            Spans& outSpans) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    if (length == 0) return;
    auto unchanged = [&] {
        out += line;
        outSpans.insert(outSpans.end(), spans.begin(), spans.end());
    };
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
        return unchanged();
    }
    std::vector<FriBidiArabicProp> arabic(joining.begin(), joining.end());
    fribidi_join_arabic(types.data(), length, levels.data(), arabic.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, arabic.data(),
                  chars.data());
    // A lam-alef ligature leaves a filler where one of its letters was; the ligature shows both.
    Spans shaped = spans;
    for (size_t i = 0; i < line.size(); ++i) {
        if (chars[i] != kZeroWidthNoBreakSpace || line[i] == kZeroWidthNoBreakSpace) continue;
        if (i > 0 && IsLamAlefLigature(chars[i - 1])) {
            shaped[i - 1] = Merge(shaped[i - 1], shaped[i]);
        } else if (i + 1 < line.size() && IsLamAlefLigature(chars[i + 1])) {
            shaped[i + 1] = Merge(shaped[i + 1], shaped[i]);
        }
    }
    std::vector<FriBidiStrIndex> map(line.size());
    std::iota(map.begin(), map.end(), 0);
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types.data(), length, 0, direction,
                             levels.data(), chars.data(), map.data()) == 0) {
        return unchanged();
    }
    for (size_t k = 0; k < line.size(); ++k) {
        out.push_back(chars[k]);
        const FriBidiStrIndex from = map[k];
        outSpans.push_back(from >= 0 && from < length ? shaped[static_cast<size_t>(from)] : shaped[k]);
    }
}

}  // namespace engine

/*
 * Keeps a text's parsed form, its laid-out glyphs and its preferred size as three separate caches,
 * each with its own stale flag. Setters mark just what they affect, and the work is done when a
 * getter next asks: parsed() feeds both layout() and the preferred-size measurement. The default
 * font and the sprite aspect provider are shared by all texts.
 */
#include "engine/ui/Text.h"

#include "engine/core/Object.h"

namespace engine {

namespace {
std::shared_ptr<Font>& DefaultFont() {
    // A local static is built on first use, so the font can be set or read during start-up
    // whatever the initialisation order.
    static std::shared_ptr<Font> font;
    return font;
}
SpriteAspect& AspectProvider() {
    static SpriteAspect provider;
    return provider;
}
}  // namespace

// Existing texts are not marked stale by this, so set the font before they are laid out.
void Text::SetDefaultFont(std::shared_ptr<Font> font) {
    DefaultFont() = std::move(font);
}
const std::shared_ptr<Font>& Text::defaultFont() {
    return DefaultFont();
}
void Text::SetSpriteAspectProvider(SpriteAspect provider) {
    AspectProvider() = std::move(provider);
}

// Pass true when the characters or the way tags are read changed, which also forces a new parse;
// otherwise the parsed text is reused for the new layout.
void Text::Changed(bool contentChanged) {
    if (contentChanged) parsedStale_ = true;
    layoutStale_ = true;
    preferredStale_ = true;
    MarkLayoutChanged();
}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Changed(true);
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    Changed(false);
}

void Text::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Changed(false);
}

void Text::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
    horizontal_ = h;
    vertical_ = v;
    // Alignment moves glyphs without changing how much room the text asks for, so the preferred
    // size stays cached.
    layoutStale_ = true;
    MarkChanged();
}

void Text::SetEnableWordWrapping(bool wrap) {
    wrap_ = wrap;
    Changed(false);
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Changed(false);
}

void Text::SetRichText(bool rich) {
    if (rich == richText_) return;
    richText_ = rich;
    Changed(true);
}

void Text::SetEnableAutoSizing(bool autoSize) {
    autoSize_ = autoSize;
    Changed(false);
}

void Text::SetAutoSizeRange(float min, float max) {
    fontSizeMin_ = min;
    fontSizeMax_ = max;
    Changed(false);
}

void Text::SetMaxVisibleCharacters(int count) {
    if (count == maxVisible_) return;
    maxVisible_ = count;
    // Only which glyphs show changes; the placement stays.
    TextLayout::ApplyVisibleLimit(layout_, count);
    MarkChanged();
}

void Text::SetLineTransform(LineTransform transform) {
    lineTransform_ = std::move(transform);
    Changed(false);
}

Font* Text::ActiveFont() const {
    return font_ ? font_.get() : DefaultFont().get();
}

// Size and wrapping are parameters rather than read from the members, so preferredWidth can
// measure under conditions other than those being drawn.
TextLayoutSettings Text::Settings(float width, float height, bool wrap) const {
    TextLayoutSettings s;
    s.fontSize = fontSize_;
    s.autoSize = autoSize_;
    s.fontSizeMin = fontSizeMin_;
    s.fontSizeMax = fontSizeMax_;
    s.wrap = wrap;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    s.lineSpacing = lineSpacing_;
    s.width = width;
    s.height = height;
    s.maxVisibleCharacters = maxVisible_;
    s.lineTransform = lineTransform_;
    s.spriteAspect = AspectProvider();
    return s;
}

const ParsedText& Text::parsed() {
    if (parsedStale_) {
        RichText::Parse(text_, richText_, parsed_);
        parsedStale_ = false;
    }
    return parsed_;
}

void Text::ForceMeshUpdate() {
    layout();
}

const TextLayoutResult& Text::layout() {
    const Rect r = localRect();
    // The size is compared as well as the flags, so a rect that changed size is laid out again
    // even if nothing marked it stale.
    if (!layoutStale_ && laidSize_ == r.size() && !parsedStale_) return layout_;
    const ParsedText& p = parsed();
    Font* font = ActiveFont();
    if (font) {
        TextLayout::Layout(p, *font, Settings(r.width, r.height, wrap_), layout_);
    } else {
        // Without a font there are no glyphs, yet the counts are still filled in for code that
        // reveals text by character: 12 characters with a limit of 5 give 5 visible, with -1 all
        // 12.
        layout_ = TextLayoutResult();
        layout_.characterCount = static_cast<int32_t>(p.elements.size());
        layout_.visibleCharacterCount =
            maxVisible_ < 0 ? layout_.characterCount : std::min(layout_.characterCount, maxVisible_);
    }
    laidSize_ = r.size();
    layoutStale_ = false;
    MarkChanged();
    return layout_;
}

int Text::characterCount() {
    return layout().characterCount;
}

float Text::preferredWidth() const {
    Font* font = ActiveFont();
    if (!font) return 0;
    const float width = localRect().width;
    if (preferredStale_ || preferredForWidth_ != width) {
        // Parsing fills a cache and leaves the text itself as it was, which is why the const is
        // cast away. The results go to a scratch layout so the drawn one is untouched.
        auto* self = const_cast<Text*>(this);
        const ParsedText& p = self->parsed();
        TextLayoutResult scratch;
        TextLayoutSettings s = Settings(0, 0, false);
        s.autoSize = false;
        // Auto-sized text is measured at its largest size, 72 by default, so the request does not
        // depend on the size that was fitted to the current rect.
        s.fontSize = autoSize_ ? fontSizeMax_ : fontSize_;
        TextLayout::Layout(p, *font, s, scratch);
        preferredWidth_ = scratch.textWidth;
        // The second pass wraps at the current width to get the height, so the cache is tied to
        // that width.
        s = Settings(width, 0, wrap_);
        s.autoSize = false;
        s.fontSize = autoSize_ ? fontSizeMax_ : fontSize_;
        TextLayout::Layout(p, *font, s, scratch);
        preferredHeight_ = scratch.textHeight;
        preferredForWidth_ = width;
        preferredStale_ = false;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    // Called for its side effect of refreshing the cached height.
    preferredWidth();
    return preferredHeight_;
}

void Text::OnRectTransformDimensionsChange() {
    Graphic::OnRectTransformDimensionsChange();
    layoutStale_ = true;
}

}  // namespace engine

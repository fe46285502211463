#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRoles.h"

namespace engine {

// A text drawn in its rect: font, size, colour, alignment, wrapping, line spacing, rich-text tags with
// inline sprites, auto-size between a minimum and a maximum, and a visible-character limit (the typewriter
// reveals a line by raising it). The text is parsed and laid out only when something changed, on first
// use; ForceMeshUpdate lays it out at once so the character count can be read right after a change. The
// renderer draws layout().glyphs at (rect left + x, rect top + y) in local space, with the font at
// glyph.size. Asks layouts for its unwrapped width and its wrapped height.
class Text : public Graphic, public ILayoutElement {
public:
    Text() { NoteRoles(LayoutRoles::kText); }
    GraphicKind kind() const override { return GraphicKind::Text; }

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    const std::shared_ptr<Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    HorizontalAlignment horizontalAlignment() const { return horizontal_; }
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v);
    bool enableWordWrapping() const { return wrap_; }
    void SetEnableWordWrapping(bool wrap);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void SetRichText(bool rich);
    bool enableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool autoSize);
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetAutoSizeRange(float min, float max);
    // Below 0: no limit.
    int maxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int count);
    // The per-line hook of right-to-left languages (empty: lines are drawn in logical order). It reports
    // where each drawn character came from, so style spans and the visible-character limit follow the
    // logical text: the limit reveals in reading order.
    void SetLineTransform(LineTransform transform);

    // Lays the text out now if anything changed since the last layout.
    void ForceMeshUpdate();
    // The current layout (laid out first when stale).
    const TextLayoutResult& layout();
    const ParsedText& parsed();
    // Characters of the text without its tags (inline sprites count one each).
    int characterCount();

    // The font used when a text sets none (the game sets its shipped font at start).
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static const std::shared_ptr<Font>& defaultFont();
    // Width over height of a named inline sprite; set by whoever loads sprites.
    static void SetSpriteAspectProvider(SpriteAspect provider);

    float preferredWidth() const override;
    float preferredHeight() const override;
    void OnRectTransformDimensionsChange() override;

private:
    void Changed(bool contentChanged);
    Font* ActiveFont() const;
    TextLayoutSettings Settings(float width, float height, bool wrap) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 36;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool autoSize_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    int maxVisible_ = -1;
    LineTransform lineTransform_;

    ParsedText parsed_;
    bool parsedStale_ = true;
    TextLayoutResult layout_;
    bool layoutStale_ = true;
    Vector2 laidSize_;
    mutable bool preferredStale_ = true;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeight_ = 0;
    mutable float preferredForWidth_ = -1;
};

}  // namespace engine

#pragma once
// Binds the Text widget on its object to a localisation term with named parameters ("DAY_COUNT"). It
// writes the term's translation into the text now and after every language change, and in right-to-left
// languages hands the widget a line transform (lines are broken in logical order, then each line is put in
// visual order and shaped; auto-size repeats that for every candidate size) and mirrors its left or right
// alignment. Owns its term, parameters and the alignment the text was authored with.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/localization/Localization.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Text;

class LocalizedText : public Component {
public:
    const std::string& term() const { return term_; }
    // Binds a new term (an empty one shows an empty text) and translates at once.
    void SetTerm(std::string_view term);
    // Sets or replaces one parameter and translates at once.
    void SetParameter(std::string_view name, std::string_view value);
    const Localization::Parameters& parameters() const { return parameters_; }
    // The alignment for left-to-right languages; right-to-left ones mirror it. Defaults to the text's own
    // alignment when this component first meets the text.
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);

    // Writes the current translation into the text; nothing when the object has no Text.
    void OnLocalize();

    void Awake() override;
    void OnDestroy() override;

    // The display fix of one logical line in the current language (the line transform of the widget).
    static void FixLine(const std::u32string& logicalLine, TransformedLine& out);
    // Mirrors an alignment for right-to-left display.
    static HorizontalAlignment Mirror(HorizontalAlignment horizontal);

private:
    Text* BoundText();

    std::string term_;
    Localization::Parameters parameters_;
    std::optional<std::pair<HorizontalAlignment, VerticalAlignment>> authoredAlignment_;
    ListenerId listenerId_ = 0;
};

}  // namespace engine

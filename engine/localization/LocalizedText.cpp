/*
 * Keeps a text widget in step with the current language. Each setter stores its value and then
 * runs OnLocalize, which rebuilds the string, line transform and alignment from the stored state.
 * The language listener added in Awake takes the same path until OnDestroy removes it.
 */
#include "engine/localization/LocalizedText.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetTerm(std::string_view term) {
    term_ = std::string(term);
    OnLocalize();
}

void LocalizedText::SetParameter(std::string_view name, std::string_view value) {
    // A linear search by name keeps each name unique, so setting one again replaces its value in
    // place.
    auto found =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == name; });
    if (found == parameters_.end()) {
        parameters_.emplace_back(std::string(name), std::string(value));
    } else {
        found->second = std::string(value);
    }
    OnLocalize();
}

void LocalizedText::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    authoredAlignment_ = std::make_pair(horizontal, vertical);
    OnLocalize();
}

void LocalizedText::Awake() {
    // Id 0 means not registered, so a repeated Awake adds no second listener.
    if (listenerId_ == 0) {
        listenerId_ = Localization::Instance().AddLanguageChangedListener([this] { OnLocalize(); }, this);
    }
    OnLocalize();
}

void LocalizedText::OnDestroy() {
    // The listener's lambda captures this, so it must not outlive the component.
    if (listenerId_ != 0) Localization::Instance().RemoveListener(listenerId_);
    listenerId_ = 0;
}

Text* LocalizedText::BoundText() {
    Text* text = gameObject().GetComponent<Text>();
    // Read only once, before OnLocalize first writes an alignment: after a right-to-left pass the
    // widget holds the mirrored value, and reading Right back for an authored Left would flip it
    // on the next pass.
    if (text != nullptr && !authoredAlignment_) {
        authoredAlignment_ = std::make_pair(text->horizontalAlignment(), text->verticalAlignment());
    }
    return text;
}

void LocalizedText::OnLocalize() {
    Text* text = BoundText();
    if (text == nullptr) return;
    const Localization& localization = Localization::Instance();
    text->SetText(term_.empty() ? std::string() : localization.Translate(term_, parameters_));
    const bool rightToLeft = localization.IsRightToLeft();
    // Set again on every change: the fix depends on the language's code (the Kurdish re-shaping).
    text->SetLineTransform(rightToLeft ? LineTransform(&LocalizedText::FixLine) : LineTransform());
    // The optional is filled here, because BoundText sets it whenever it returns a widget.
    const auto [horizontal, vertical] = *authoredAlignment_;
    text->SetAlignment(rightToLeft ? Mirror(horizontal) : horizontal, vertical);
}

void LocalizedText::FixLine(const std::u32string& logicalLine, TransformedLine& out) {
    Localization::Instance().FixForDisplay(logicalLine, out);
}

HorizontalAlignment LocalizedText::Mirror(HorizontalAlignment horizontal) {
    switch (horizontal) {
        case HorizontalAlignment::Left:
            return HorizontalAlignment::Right;
        case HorizontalAlignment::Right:
            return HorizontalAlignment::Left;
        case HorizontalAlignment::Center:
            break;
    }
    return horizontal;
}

}  // namespace engine

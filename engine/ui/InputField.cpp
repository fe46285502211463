/*
 * Edits a list of code points and rebuilds the UTF-8 text from it, so positions need no byte
 * arithmetic. An edit changes codePoints_ first and then goes through Changed, which encodes
 * text_, updates the display through Refresh and tells the listeners, in that order. For a focused
 * field, Update inserts committed text, follows the input method's composition and then handles
 * the keys. The caret is focus_, and the selection lies between it and anchor_, both kept within
 * 0..length().
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
size_t Utf16Units(const std::u32string& s) {
    size_t n = 0;
    for (char32_t c : s) n += Utf8::Utf16Length(c);
    return n;
}
}  // namespace

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means none. Passing the present text through Assign cuts
    // it at once when the new limit is too small for it, and reports the cut.
    limit_ = std::max(0, limit);
    Assign(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    // What the player types is shown as typed, tags included.
    if (textComponent_) textComponent_->SetRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Refresh();
}

void InputField::Assign(std::string_view text, bool notify) {
    // Decoding into a copy comes first, because SetCharacterLimit passes a view of text_, which
    // Changed overwrites.
    std::u32string decoded = Utf8::Decode(text);
    // Stops before the first character that would cross the limit. With a limit of 3, an a, an
    // emoji of two units and a b add up to 1, 3 and 4, so two code points stay.
    if (limit_ > 0) {
        size_t units = 0, keep = 0;
        for (; keep < decoded.size(); ++keep) {
            const size_t next = units + Utf8::Utf16Length(decoded[keep]);
            if (next > static_cast<size_t>(limit_)) break;
            units = next;
        }
        decoded.resize(keep);
    }
    const bool changed = decoded != codePoints_ || Utf8::Encode(decoded) != text_;
    codePoints_ = std::move(decoded);
    anchor_ = std::min(anchor_, length());
    focus_ = std::min(focus_, length());
    Changed(notify && changed);
}

void InputField::Changed(bool notify) {
    text_ = Utf8::Encode(codePoints_);
    Refresh();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::Refresh() {
    if (textComponent_) {
        if (composition_.empty()) {
            textComponent_->SetText(text_);
        } else {
            // The composed text replaces the selection on screen only: abcd with 1..3 selected and
            // x composed shows axd, while text_ stays abcd.
            const auto from = static_cast<size_t>(std::min(anchor_, focus_)),
                       to = static_cast<size_t>(std::max(anchor_, focus_));
            textComponent_->SetText(Utf8::Encode(codePoints_.substr(0, from)) + composition_ +
                                    Utf8::Encode(codePoints_.substr(to)));
        }
    }
    if (placeholder_) placeholder_->SetEnabled(text_.empty() && composition_.empty());
}

bool InputField::TrackComposition() {
    const std::string& now = Input::composition().text;
    if (now != composition_) {
        composition_ = now;
        Refresh();
    }
    return !composition_.empty();
}

void InputField::SetCaretPosition(int position) {
    focus_ = anchor_ = std::clamp(position, 0, length());
}

void InputField::SelectAll() {
    anchor_ = 0;
    focus_ = length();
}

// Changes only codePoints_ and the caret; the caller must follow with Changed to bring text_ and
// the display up to date.
void InputField::DeleteSelection() {
    const int from = std::min(anchor_, focus_), to = std::max(anchor_, focus_);
    if (from == to) return;
    codePoints_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    anchor_ = focus_ = from;
}

bool InputField::EraseAt(int from, int to, int index) {
    if (from != to) {
        DeleteSelection();
        return true;
    }
    // Backspace at the start asks for index -1 and Delete at the end for length(); both leave
    // here, so no change is reported.
    if (index < 0 || index >= length()) return false;
    codePoints_.erase(static_cast<size_t>(index), 1);
    anchor_ = focus_ = index;
    return true;
}

void InputField::Insert(std::string_view utf8) {
    // The copy lets an insertion that ends in the same text, such as pasting a word over itself,
    // go unreported.
    const std::u32string before = codePoints_;
    DeleteSelection();
    // Counted after the selection is gone, so its room is free again: with a limit of 5 and three
    // of five plain letters selected, three new ones fit.
    size_t units = Utf16Units(codePoints_);
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == U'\r') continue;
        if (c == U'\n' && lineType_ == LineType::SingleLine) continue;
        if (c < 0x20 && c != U'\n' && c != U'\t') continue;
        const size_t next = units + Utf8::Utf16Length(c);
        if (limit_ > 0 && next > static_cast<size_t>(limit_)) break;
        codePoints_.insert(codePoints_.begin() + focus_, c);
        ++focus_;
        units = next;
    }
    anchor_ = focus_;
    if (codePoints_ != before) Changed(true);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
    // A field already being edited keeps its caret and selection; only a fresh focus puts the
    // caret at the end.
    if (focused_) return;
    focused_ = true;
    anchor_ = focus_ = length();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so an onEndEdit listener that ends editing again returns
    // at the check above.
    focused_ = false;
    Input::ClearTextInputArea();
    composition_.clear();
    anchor_ = focus_;
    Refresh();
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A hidden field keeps its focus for when it shows again, but no longer claims the typing.
    if (focused_) Input::ClearTextInputArea();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    Input::SetTextInputArea(RectTransformUtility::ScreenRect(transform()));
    // Committed text first: it ends the composition it came from. The keys of a frame in which a
    // composition ran (Enter or Backspace inside it, the Enter that committed it) were the input method's.
    const bool wasComposing = !composition_.empty();
    const std::string_view typed = Input::inputString();
    if (!typed.empty()) Insert(typed);
    // TrackComposition must stand first: with wasComposing tested before it, the short circuit
    // would skip the call and composition_ would keep the ended text.
    if (!TrackComposition() && !wasComposing) HandleKeys();
}

void InputField::HandleKeys() {
    const bool ctrl = Input::GetKey(Key::LeftCtrl) || Input::GetKey(Key::RightCtrl);
    const bool shift = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
    for (Key key : Input::keysDownThisFrame()) {
        // An earlier key of the same frame, such as Escape, may have ended editing.
        if (!focused_) break;
        const int from = std::min(anchor_, focus_), to = std::max(anchor_, focus_);
        switch (key) {
            case Key::Backspace:
                if (EraseAt(from, to, focus_ - 1)) Changed(true);
                break;
            case Key::Delete:
                if (EraseAt(from, to, focus_)) Changed(true);
                break;
            case Key::LeftArrow:
                // Shift moves only the focus end. Without it a selection collapses to its left
                // edge instead of stepping, so 2..5 puts the caret at 2.
                focus_ = shift ? std::max(0, focus_ - 1) : (from != to ? from : std::max(0, focus_ - 1));
                if (!shift) anchor_ = focus_;
                break;
            case Key::RightArrow:
                focus_ = shift ? std::min(length(), focus_ + 1)
                               : (from != to ? to : std::min(length(), focus_ + 1));
                if (!shift) anchor_ = focus_;
                break;
            case Key::Home:
                focus_ = 0;
                if (!shift) anchor_ = focus_;
                break;
            case Key::End:
                focus_ = length();
                if (!shift) anchor_ = focus_;
                break;
            case Key::Enter:
            case Key::NumpadEnter:
                if (lineType_ == LineType::MultiLineNewline)
                    Insert("\n");
                else
                    DeactivateInputField();
                break;
            case Key::Escape:
                DeactivateInputField();
                break;
            case Key::A:
                if (ctrl) SelectAll();
                break;
            case Key::C:
            case Key::X:
                if (ctrl && from != to) {
                    Input::SetClipboard(Utf8::Encode(
                        codePoints_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))));
                    if (key == Key::X) {
                        DeleteSelection();
                        Changed(true);
                    }
                }
                break;
            case Key::V:
                if (ctrl) Insert(Input::GetClipboard());
                break;
            default:
                break;
        }
    }
}

}  // namespace engine

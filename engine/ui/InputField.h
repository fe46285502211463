#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Graphic;
class Text;

// An editable text (the bug-report message). Clicking it gives it the keyboard; typing, backspace, delete,
// arrows, home and end, select-all, copy, cut and paste edit it; enter ends a single-line field and breaks
// a line in a multi-line one; escape or selecting something else ends editing. The character limit counts
// UTF-16 code units, as the limits written for the game were meant, and never cuts a character in half.
// Every change of the text is reported, programmatic ones included; editing positions count code points.
// While focused it tells Input where it sits (for the input method's window) and shows what an input method
// is composing at the caret, in place of the selection, without taking it into its text until committed;
// the keys then belong to the input method.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class LineType : int32_t { SingleLine = 0, MultiLineNewline = 2 };

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit) and reports the change when it differs.
    void SetText(std::string_view text) { Assign(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }
    // 0 means no limit.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    ListenerList<const std::string&>& onValueChanged() { return onValueChanged_; }
    ListenerList<const std::string&>& onEndEdit() { return onEndEdit_; }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret and selection, in code points from the start; the selection runs between anchor and focus.
    int caretPosition() const { return focus_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return focus_; }
    void SelectAll();
    // The input method's uncommitted text shown at the caret (empty when nothing is composed).
    const std::string& composition() const { return composition_; }
    // Inserts at the caret in place of the selection, cut to what the limit leaves room for.
    void Insert(std::string_view utf8);

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string_view text, bool notify);
    void Changed(bool notify);
    void DeleteSelection();
    // Removes the selection [from, to), or when there is none the character at `index`; false when
    // nothing was removed.
    bool EraseAt(int from, int to, int index);
    void Refresh();
    // Follows the input method's composition; true while there is one.
    bool TrackComposition();
    void HandleKeys();
    int length() const { return static_cast<int>(codePoints_.size()); }

    std::string text_;
    std::u32string codePoints_;
    std::string composition_;
    int limit_ = 0;
    LineType lineType_ = LineType::SingleLine;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    bool focused_ = false;
    int anchor_ = 0;
    int focus_ = 0;
    ListenerList<const std::string&> onValueChanged_;
    ListenerList<const std::string&> onEndEdit_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/scene/input.h"
#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace orvanta {

/// One line of text to edit, with caret, selection, paste and input method.
class InputField : public Selectable, public DragHandler {
public:
    enum class Content { Any, Integer, Decimal, Alphanumeric };

    /// Assigning does not tell the listeners; `SetText` does.
    std::string text;
    /// Shows the part of the text that fits its rectangle.
    Ref<Text> label;
    /// Shown while the field is empty.
    Node placeholder;
    Content content = Content::Any;
    /// Shows a dot for each character, and copies nothing.
    bool password = false;
    /// 0 for no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;
    /// The field has lost the keyboard.
    Event<const std::string&> onEndEdit;
    /// Return was pressed; comes after `onEndEdit`.
    Event<const std::string&> onSubmit;

    void SetText(std::string wanted);
    /// Takes the keyboard, with the caret at the end.
    void Focus();
    void Blur();
    bool focused() const { return Focused() == this; }
    /// The field that has the keyboard; null when there is none.
    static InputField* Focused();

private:
    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnClicked(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void Present() override;

    void ReadKeys(const InputState& input);
    void ReadShortcuts(const InputState& input);
    bool Struck(const InputState& input, Key key);
    void Insert(std::string_view typed);
    bool PressedElsewhere() const;
    size_t IndexAt(Vec2 screenPoint) const;
    std::u32string Displayed() const;
    void ShowMarks(const std::vector<float>& edges, size_t caret);

    LineEditor editor_;
    /// The first character that the label shows.
    size_t firstShown_ = 0;
    int64_t focusFrame_ = 0;
    Key repeatedKey_ = Key::Count;
    /// Unscaled seconds.
    float nextRepeat_ = 0, blinkStart_ = 0;
    Node caretMark_, selectionMark_;
};

}  // namespace orvanta

#pragma once

#include <string>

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

    ~InputField() override;
    InputField();

private:
    struct Editor;

    void OnFrame() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnClicked(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void Present() override;

    std::unique_ptr<Editor> editor_;
};

}  // namespace orvanta

#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace orvanta {

/// A choice among texts. A click opens their list below it (or above, where there is more room), in front of
/// everything else; a press beside the list closes it.
class Dropdown : public Selectable {
public:
    struct ListStyle {
        /// Drawn sliced; a plain rectangle when empty.
        Asset<Sprite> background, itemBackground;
        Color backgroundColor = colors::kWhite;
        Color selectedColor = Color::Hex(0xD6ECFF);
        float itemHeight = 90;
        float padding = 10;
        /// A longer list scrolls.
        int visibleItems = 6;
    };

    std::vector<std::string> options;
    /// An index into `options`. Assigning does not tell the listeners; `SetValue` does.
    int value = 0;
    /// Shows the chosen option, and gives the list's texts their size, colour and alignment.
    Ref<Text> caption;
    ListStyle list;
    Event<int> onValueChanged;

    /// Clamps; the listeners hear of a change.
    void SetValue(int index);
    /// Empty when there are no options.
    std::string selectedText() const;

    void Open();
    void Close();
    bool isOpen() const { return static_cast<bool>(popup_); }

private:
    void OnClicked(const PointerEvent&) override { Open(); }
    void OnDisabled() override;
    void Present() override;
    void BuildPopup(Node popup);
    Node BuildItem(Node content, int index);

    Node popup_;
};

}  // namespace orvanta

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_block.h"

namespace orvanta {

/// A text on a canvas: `node.Add<Text>("Hello", 48).alignment = anchor::kLeft`. Its fields are those of `TextFormat`
/// and `TextBlock`. It is no raycast target unless it is made one.
class Text : public Graphic, public TextBlock, public Measurable {
public:
    explicit Text(std::string content = {}, float size = 36, Color tint = colors::kWhite);

    /// On unbroken lines.
    float preferredWidth() const { return SizeAt(0).x; }
    /// At the object's present width.
    float preferredHeight() const { return SizeAt(wrap ? node().size().x : 0).y; }
    /// The lines as they lie in the object's rectangle.
    const TextLayout& layout() const { return LayoutIn(node().size()); }
    /// What the lines cover, in the object's own space.
    Rect bounds() const { return BoundsIn(node().rect()); }

    void Paint(Painter& painter) const override;
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
};

}  // namespace orvanta

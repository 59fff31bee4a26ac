#pragma once

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace orvanta {

struct Painter;
struct TextLayout;

/// All that decides where a text's characters go. Sizes are canvas units.
struct TextFormat {
    /// May hold `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=red>`, `<size=40>` and `<b>`, each with its end tag.
    std::string text;
    float fontSize = 36;
    bool bold = false;
    /// A point of `anchor::`.
    Vec2 alignment = anchor::kCenter;
    /// Breaks lines at the rectangle's width. A rectangle without a width never does.
    bool wrap = true;
    /// Leaves out the lines that do not fit the height, but never the first.
    bool truncate = false;
    /// Shrinks the text until it fits the rectangle, but not below `minFontSize`.
    bool bestFit = false;
    float minFontSize = 10;
    float lineSpacing = 1;
    /// False shows markup as it stands.
    bool richText = true;

    bool operator==(const TextFormat&) const = default;
};

/// What the texts of canvases and of the world share. It notices by itself when a field has changed.
class TextBlock : public TextFormat {
public:
    /// 0 for none.
    float outlineWidth = 0;
    Color outlineColor = colors::kBlack;
    /// Zero for none.
    Vec2 shadowOffset;
    Color shadowColor{0, 0, 0, 0.5f};

    /// Without markup.
    std::string plainText() const;

protected:
    const TextLayout& LayoutIn(Vec2 size) const;
    /// The room that the text takes at `fontSize` when lines break at `width` (0: nowhere).
    Vec2 SizeAt(float width) const;
    /// The part of `box`'s space that the lines cover.
    Rect BoundsIn(const Rect& box) const;
    void PaintIn(const Rect& box, Color tint, Painter& painter) const;

private:
    struct Cache;
    Cache& FreshCache() const;

    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace orvanta

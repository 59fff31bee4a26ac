#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace orvanta {

// Layouts settle at the end of every frame, and skip hidden children. They move a child only when their own result
// changes, so a child may be dragged or tweened in between.

/// Settles the layouts on and below an object at once, for code that reads the result.
void RebuildLayout(Node root);

/// A component that knows how large its object wants to be: a text, a picture, a layout.
class Measurable {
public:
    /// Along x (0) or y (1). The height is that at the object's present width.
    virtual float PreferredSize(int axis) const = 0;

protected:
    ~Measurable() = default;
};

/// The largest wish of the object's `Measurable` components, unless a `LayoutElement` overrides it; its present size
/// when it has none.
float PreferredSizeOf(Node node, int axis);

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Padding All(float margin) { return {margin, margin, margin, margin}; }
    Vec2 total() const { return {left + right, bottom + top}; }
};

/// What a child tells the layout of its parent.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    std::optional<float> preferredWidth, preferredHeight;
    /// Its share of the room that a row or column has left over.
    float flexible = 0;
};

/// A component that takes part in the settling: first all widths, from the root down, then all heights.
class LayoutController : public Component {
public:
    LayoutController();
    /// `force` also puts back what others have moved.
    virtual void Settle(int axis, bool force) = 0;
};

/// Places the children of its object.
class LayoutGroup : public LayoutController, public Measurable {
public:
    Padding padding;
    /// Where the children sit when room is left: a point of `anchor::`.
    Vec2 alignment = anchor::kTopLeft;

    void Settle(int axis, bool force) override;

protected:
    /// A child's stretch along one axis, measured from the left or from the top.
    struct Span {
        Node child;
        float start = 0, size = 0;
        bool operator==(const Span&) const = default;
    };

    virtual std::vector<Span> Arrange(int axis) const = 0;
    std::vector<Node> Members() const;
    /// The size inside the padding.
    float Room(int axis) const;
    /// Where something of this size starts, by padding and alignment.
    float AlignedStart(int axis, float size) const;

private:
    std::vector<Span> placed_[2];
};

/// What rows and columns share.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Gives each child its preferred width or height, instead of the one that it has.
    bool controlWidth = false, controlHeight = false;
    /// Stretches the children to fill the width or height.
    bool expandWidth = false, expandHeight = false;

    float PreferredSize(int axis) const override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    std::vector<Span> Arrange(int axis) const override;
    float Wish(Node child, int axis) const;

    int axis_;
};

/// Left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// Top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

/// Cells of one size.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// Set one to fix it. With both at 0 a line holds as many cells as fit.
    int columns = 0, rows = 0;
    /// The corner of the first cell: a corner of `anchor::`.
    Vec2 startCorner = anchor::kTopLeft;
    /// Fills column by column instead of row by row.
    bool columnsFirst = false;

    float PreferredSize(int axis) const override;

private:
    std::vector<Span> Arrange(int axis) const override;
    Int2 Shape(int count) const;
    float Extent(int axis, int cells) const;
};

/// Gives its object the preferred size of its text, picture or layout: `Add<SizeFitter>(SizeFitter::Height)`.
class SizeFitter : public LayoutController {
public:
    enum Axes { Width, Height, Both };

    explicit SizeFitter(Axes fitted = Height) : axes(fitted) {}

    Axes axes;

    void Settle(int axis, bool force) override;
};

}  // namespace orvanta

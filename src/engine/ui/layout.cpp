/*
 * Settles layouts in two passes, widths and then heights. In its pass a group lets a fitter on the
 * same object size it, computes a span for each member in `Arrange`, and writes the spans with
 * `Put`. Wishes come through `PreferredSizeOf`, which asks nested layouts in turn, so a parent can
 * measure children that have not settled yet. Each group remembers its last spans and writes
 * nothing while they stay equal, unless forced.
 */
#include "engine/ui/layout.h"

#include "engine/render/live_list.h"
#include "engine/ui/enabled_on.h"

namespace orvanta {
namespace {

// One axis is finished for all controllers before the other starts, because a height may depend on
// the final width, as with wrapped text.
void SettleAll(const std::vector<LayoutController*>& controllers, bool force) {
    for (int axis : {0, 1})
        for (LayoutController* controller : controllers)
            if (controller->enabled()) controller->Settle(axis, force);
}

std::optional<float> StatedSize(Node node, int axis) {
    const auto* element = EnabledOn<LayoutElement>(node);
    if (!element) return {};
    return axis == 0 ? element->preferredWidth : element->preferredHeight;
}

float FlexibilityOf(Node node) {
    const auto* element = EnabledOn<LayoutElement>(node);
    return element ? element->flexible : 0;
}

// Compares an enumerator with an axis number: `Width` must stay 0 and `Height` 1.
bool Covers(SizeFitter::Axes axes, int axis) { return axes == SizeFitter::Both || axes == axis; }

/// `start` counts from the parent's left or top.
void Put(Node child, int axis, float start, float size) {
    Vec2 min = child.anchorMin(), max = child.anchorMax(), sizeDelta = child.sizeDelta();
    Vec2 position = child.anchoredPosition();
    // With both anchors on one point the size delta is the size itself, whatever the parent's
    // size. The other axis keeps its anchors.
    min[axis] = max[axis] = anchor::kTopLeft[axis];
    sizeDelta[axis] = size;
    // Positions refer to the pivot and y grows upwards, hence the minus. A child 100 high with its
    // pivot at 0.5 and a start of 10 gets y = -10 - 50 = -60.
    position[axis] = axis == 0 ? start + size * child.pivot().x : -start - size * (1 - child.pivot().y);
    child.SetAnchors(min, max).Size(sizeDelta).At(position);
}

}  // namespace

void RebuildLayout(Node root) { SettleAll(root.FindAllInTree<LayoutController>(true), true); }

float PreferredSizeOf(Node node, int axis) {
    if (const auto stated = StatedSize(node, axis)) return *stated;
    std::optional<float> largest;
    // Disabled components have no say, and a negative wish counts as 0.
    for (const Component* component : node.components())
        if (const auto* measurable = dynamic_cast<const Measurable*>(component); measurable && component->enabled())
            largest = std::max(largest.value_or(0), measurable->PreferredSize(axis));
    return largest.value_or(node.size()[axis]);
}

LayoutController::LayoutController() {
    // The first controller ever made registers the one system that settles them all; a second
    // registration would repeat the whole work each frame.
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    World::AddSystem(World::Phase::Layout, [] { SettleAll(LiveList<LayoutController>(), false); });
}

void SizeFitter::Settle(int axis, bool) {
    constexpr float kRoundingError = 1e-3f;
    if (!Covers(axes, axis)) return;
    Vec2 growth;
    // The difference is added to the size delta, not set as the size, so it also comes out right
    // when the anchors stretch the object.
    growth[axis] = PreferredSizeOf(node(), axis) - node().size()[axis];
    if (std::abs(growth[axis]) > kRoundingError) node().Size(node().sizeDelta() + growth);
}

void LayoutGroup::Settle(int axis, bool force) {
    // The fitter goes first because `Arrange` reads this object's size. Its own turn then finds
    // nothing left to change.
    if (auto* fitter = EnabledOn<SizeFitter>(node())) fitter->Settle(axis, force);
    std::vector<Span> spans = Arrange(axis);
    // Compares with the last result, not with where the children are now, which is why a child
    // moved by others stays put.
    if (!force && spans == placed_[axis]) return;
    for (const auto& [child, start, size] : spans) Put(child, axis, start, size);
    placed_[axis] = std::move(spans);
}

std::vector<Node> LayoutGroup::Members() const {
    std::vector<Node> members = node().children();
    std::erase_if(members, [](Node child) {
        const auto* element = EnabledOn<LayoutElement>(child);
        return !child.activeSelf() || (element && element->ignoreLayout);
    });
    return members;
}

float LayoutGroup::Room(int axis) const { return node().size()[axis] - padding.total()[axis]; }

// Alignment counts y from the bottom but a span starts from the top, hence 1 - y. A negative spare
// at centre alignment overflows both sides equally.
float LayoutGroup::AlignedStart(int axis, float size) const {
    const float spare = Room(axis) - size;
    return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

float LinearLayout::Wish(Node child, int axis) const {
    const auto* fitter = EnabledOn<SizeFitter>(child);
    const bool measured = (axis == 0 ? controlWidth : controlHeight) || (fitter && Covers(fitter->axes, axis));
    // A stated size counts even when the layout does not control this axis.
    if (measured || StatedSize(child, axis)) return PreferredSizeOf(child, axis);
    // The size of a stretched child is this layout's own doing: as a wish it could only ever grow.
    const bool stretched = (axis == 0 ? expandWidth : expandHeight) || (axis == axis_ && FlexibilityOf(child) > 0);
    return stretched ? 0 : child.size()[axis];
}

float LinearLayout::PreferredSize(int axis) const {
    const std::vector<Node> members = Members();
    // n members have n - 1 gaps. The check for none also keeps the unsigned subtraction from
    // wrapping round.
    float size = axis == axis_ && !members.empty() ? spacing * (members.size() - 1) : 0;
    for (Node child : members) size = axis == axis_ ? size + Wish(child, axis) : std::max(size, Wish(child, axis));
    return size + padding.total()[axis];
}

std::vector<LayoutGroup::Span> LinearLayout::Arrange(int axis) const {
    const bool expand = axis == 0 ? expandWidth : expandHeight;
    std::vector<Span> spans;
    for (Node child : Members()) spans.push_back({child, 0, Wish(child, axis)});

    if (axis != axis_) {
        const bool control = axis == 0 ? controlWidth : controlHeight;
        // When a fitter derives this object's size from its children, the room is no limit to hold
        // them to.
        const bool roomIsGiven = !EnabledOn<SizeFitter>(node()) || !Covers(node().Get<SizeFitter>().axes, axis);
        for (Span& span : spans) {
            if (expand || (control && roomIsGiven && span.size > Room(axis))) span.size = Room(axis);
            span.start = AlignedStart(axis, span.size);
        }
        return spans;
    }

    // Expanding gives each child a weight of at least 1; a larger `flexible` still takes a larger
    // share.
    const auto weightOf = [expand](Node child) { return std::max(FlexibilityOf(child), expand ? 1.f : 0.f); };
    // Starting one spacing below zero cancels the gap that the loop adds for the first child.
    float used = -spacing, totalWeight = 0;
    for (const Span& span : spans) {
        used += span.size + spacing;
        totalWeight += weightOf(span.child);
    }
    // Children are never shrunk: when they need more than the room, the spare is 0 and they
    // overflow.
    const float spare = totalWeight > 0 ? std::max(0.f, Room(axis) - used) : 0;
    // Once the spare is shared out, the children fill the room and alignment has no effect.
    float next = AlignedStart(axis, used + spare);
    for (Span& span : spans) {
        if (spare > 0) span.size += spare * weightOf(span.child) / totalWeight;
        span.start = next;
        next += span.size + spacing;
    }
    return spans;
}

Int2 GridLayout::Shape(int count) const {
    // The axis along which the number of cells is given; the other takes as many as are needed.
    const int given = columns > 0 ? 0 : rows > 0 ? 1 : columnsFirst;
    // The lower bound keeps the division below from meeting zero.
    const float pitch = std::max(cellSize[given] + spacing[given], 1e-3f);
    const int stated = given == 0 ? columns : rows;
    // The last cell needs no spacing after it, so one is added to the room: 600 wide with cells of
    // 190 and spacing 15 gives 615 / 205 = 3. The small addend stops rounding from losing a cell
    // that just fits.
    const int perLine = stated > 0 ? stated : FloorToInt((Room(given) + spacing[given]) / pitch + 1e-3f);
    Int2 shape;
    // At least 1, as it is a divisor; at most the count, so that empty cells do not shift the
    // alignment.
    shape[given] = std::clamp(perLine, 1, std::max(count, 1));
    // Rounds up: 5 cells at 3 to a line need 2 lines.
    shape[1 - given] = (count + shape[given] - 1) / shape[given];
    return shape;
}

float GridLayout::Extent(int axis, int cells) const {
    return cells > 0 ? cells * cellSize[axis] + (cells - 1) * spacing[axis] : 0;
}

float GridLayout::PreferredSize(int axis) const {
    return Extent(axis, Shape(static_cast<int>(Members().size()))[axis]) + padding.total()[axis];
}

std::vector<LayoutGroup::Span> GridLayout::Arrange(int axis) const {
    const std::vector<Node> members = Members();
    const int count = static_cast<int>(members.size());
    const Int2 shape = Shape(count);
    const float first = AlignedStart(axis, Extent(axis, shape[axis]));
    std::vector<Span> spans;
    for (int i = 0; i < count; ++i) {
        const Int2 cell = columnsFirst ? Int2{i / shape.y, i % shape.y} : Int2{i % shape.x, i / shape.x};
        // Starting from the opposite side mirrors the index: cell 0 of 3 goes to place 2.
        const int place = startCorner[axis] == anchor::kTopLeft[axis] ? cell[axis] : shape[axis] - 1 - cell[axis];
        spans.push_back({members[i], first + place * (cellSize[axis] + spacing[axis]), cellSize[axis]});
    }
    return spans;
}

}  // namespace orvanta

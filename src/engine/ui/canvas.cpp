/*
 * Places canvases on the screen or before a camera, sorts them and turns the tree below them into
 * draw steps. Fit works out size and scale when a setting changes and twice a frame through the
 * installed systems. For drawing, FrontToBack orders the canvases that sort on their own, and Emit
 * replays the steps that RefreshSteps has collected and keeps until the tree changes or an inner
 * canvas switches its sorting. Camera and scale factor come from the root canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/live_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/enabled_on.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/painter.h"

namespace orvanta {
namespace {

void FitAllCanvases() {
    for (Canvas* canvas : LiveList<Canvas>()) canvas->Fit();
}

void InstallSystems() {
    static bool installed = false;
    if (std::exchange(installed, true)) return;
    // Once for a resized window, before anything reads a size, and once for cameras that the frame has moved.
    World::AddSystem(World::Phase::Input, FitAllCanvases);
    World::AddSystem(World::Phase::Layout, FitAllCanvases);
    EventSystem::Install();
}

template <class Vec>
bool Differs(const Vec& a, const Vec& b) {
    // Relative to the length of b: at length 1000 a difference of up to 0.0002 passes as rounding.
    constexpr float kRoundingError = 2e-7f;
    return glm::length(a - b) > kRoundingError * glm::length(b);
}

/// Touches only what has changed: any change makes the whole tree below work out its places again.
void Place(Node node, Vec2 size, Vec3 position, Quat rotation, float scale) {
    if (node.anchorMin() != node.anchorMax() || node.pivot() != anchor::kCenter) node.Anchor(anchor::kCenter);
    if (node.sizeDelta() != size) node.Size(size);

    // The scale asked for is a world scale, so it is divided by the parent's: 2 under a parent of
    // 4 gives 0.5. A parent with 0 on an axis allows no such division, so scale, rotation and
    // position then stay as they are.
    const Vec3 inherited = node.parent() ? node.parent().worldScale() : Vec3{1};
    if (inherited.x == 0 || inherited.y == 0 || inherited.z == 0) return;
    if (node.localScale() != scale / inherited) node.SetScale(scale / inherited);
    if (Differs(node.rotation(), rotation)) node.SetRotation(rotation);
    if (Differs(node.position(), position)) node.SetPosition(position);
}

/// A canvas with a greater key is drawn later.
auto DrawingKey(const Canvas& canvas) {
    const Camera* camera = canvas.camera();
    // The leading true puts canvases without a camera after those with one, ordered by
    // sortingOrder alone. For the others the distance is negated: 10 and 5 units give -10 and -5,
    // so the nearer canvas is drawn later.
    if (!camera) return std::tuple(true, 0.f, SortingLayer::Default, canvas.sortingOrder, 0.f);
    const float distance = glm::dot(canvas.node().position() - camera->node().position(), camera->node().forward());
    return std::tuple(false, camera->depth, canvas.sortingLayer, canvas.sortingOrder, -distance);
}

void Draw(const Graphic& graphic, float opacity, DrawList& list) {
    Painter painter{list, graphic.node().localToWorld(), graphic.stateTint.WithAlpha(graphic.stateTint.a * opacity),
                    graphic.material.get()};
    if (painter.tint.a > 0) graphic.Paint(painter);
}

/// Null for a mask that is a rectangle.
const Graphic* ShapeOf(const Mask& mask) { return mask.shaped ? EnabledOn<Graphic>(mask.node()) : nullptr; }

void BeginMask(const Mask& mask, DrawList& list) {
    // The shape is drawn at opacity 1, so the opacity of surrounding groups does not reach the
    // mask.
    if (const Graphic* shape = ShapeOf(mask))
        list.PushMask([shape, &list] { Draw(*shape, 1, list); });
    else
        list.PushClip(mask.node().localToWorld(), mask.node().rect());
}

// Asks ShapeOf again, so its answer must not change between begin and end, or the pop would not
// match the push.
void EndMask(const Mask& mask, DrawList& list) { ShapeOf(mask) ? list.PopMask() : list.PopClip(); }

}  // namespace

Canvas* Graphic::canvas() const { return node().FindInParents<Canvas>(); }

Canvas& AddCanvas(Node node, Ref<Camera> camera, int order) {
    auto& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    return camera ? canvas.SetCamera(camera) : canvas.Fit();
}

void Canvas::OnCreated() {
    InstallSystems();
    Fit();
}

Canvas& Canvas::SetMode(Mode mode) {
    mode_ = mode;
    return Fit();
}

// The root decides for the canvases inside it. Outside Mode::World, null means that the canvas is
// treated as an overlay, which also happens in Mode::Camera once its camera is gone.
Camera* Canvas::camera() const {
    const Canvas& top = root();
    if (top.mode_ == Mode::Overlay) return nullptr;
    return top.mode_ == Mode::World && !top.camera_ ? Camera::Main() : top.camera_.get();
}

Canvas& Canvas::SetCamera(Ref<Camera> camera) {
    camera_ = camera;
    return SetMode(mode_ == Mode::Overlay ? Mode::Camera : mode_);
}

Canvas& Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    return Fit();
}

Canvas& Canvas::ScaleWithScreen(Vec2 reference, std::optional<float> match) {
    reference_ = reference;
    match_ = match;
    constantScale_.reset();
    return Fit();
}

Canvas& Canvas::UseConstantPixels(float pixelsPerUnit) {
    constantScale_ = pixelsPerUnit;
    return Fit();
}

float Canvas::scaleFactor() const {
    if (!isRoot()) return root().scaleFactor();
    if (constantScale_) return *constantScale_;
    const Vec2 ratio = (camera() ? Vec2(camera()->pixelSize()) : Screen::size()) / reference_;
    // With a ratio of 2 across and 1 down, no match gives 1, so the whole reference area fits.
    // Match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    if (!match_ || ratio.x == ratio.y) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_);
}

Canvas& Canvas::Fit() {
    if (mode_ == Mode::World || !isRoot()) return *this;
    const float factor = scaleFactor();
    // The negated test stops NaN as well as 0 before the factor is used as a divisor.
    if (!(factor > 0)) return *this;

    if (const Camera* viewer = camera()) {
        // 1200 pixels of height at factor 2 make 600 units. If the view is 6 high at the plane
        // distance, the scale is 0.01 and the canvas fills that height.
        const Vec2 size = Vec2(viewer->pixelSize()) / factor;
        Place(node(), size, viewer->ViewportToWorld({anchor::kCenter, planeDistance_}), viewer->node().rotation(),
              viewer->ViewSize(planeDistance_).y / size.y);
    } else {
        Place(node(), Screen::size() / factor, {Screen::size() / 2.f, 0}, Quat{1, 0, 0, 0}, factor);
    }
    return *this;
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases = LiveList<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return &canvas->sortingCanvas() != canvas; });
    // Stable, then reversed: of two canvases with equal keys, the one later in the live list comes
    // out in front.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return DrawingKey(*canvas); });
    std::ranges::reverse(canvases);
    return canvases;
}

const Canvas* Canvas::parentCanvas() const {
    // Starts at the parent, so that a canvas cannot find itself; root and the other walks recurse
    // on the answer.
    const Node parent = node().parent();
    return parent ? parent.FindInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::root() const {
    const Canvas* parent = parentCanvas();
    return parent ? parent->root() : *this;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* parent = overrideSorting ? nullptr : parentCanvas();
    return parent ? parent->sortingCanvas() : *this;
}

bool Canvas::isShell() const {
    if (shell) return true;
    const Canvas* parent = parentCanvas();
    return parent && parent->isShell();
}

bool Canvas::isOverlay() const { return root().mode_ != Mode::World && !camera(); }

bool Canvas::IsSeenBy(const Camera& viewer) const {
    if (root().mode_ == Mode::World) return true;
    const Camera* own = camera();
    return own && (own == &viewer || viewer.node().parent() == own->node());
}

const std::vector<Graphic*>& Canvas::graphics() const {
    RefreshSteps();
    return graphics_;
}

void Canvas::RefreshSteps() const {
    const auto changedItsMind = [](const auto& inner) { return inner.first->overrideSorting != inner.second; };
    // The version must be compared first, because the stored pointers may be followed just as long
    // as the tree is unchanged. The flags come on top, so a switched overrideSorting also rebuilds
    // the steps.
    if (stepsVersion_ == World::treeVersion() && std::ranges::none_of(innerCanvases_, changedItsMind)) return;
    steps_.clear();
    graphics_.clear();
    innerCanvases_.clear();
    CollectSteps(node());
    stepsVersion_ = World::treeVersion();
}

void Canvas::CollectSteps(Node node) const {
    if (!node.activeSelf()) return;
    if (const Canvas* inner = node.TryGet<Canvas>(); inner && inner != this) {
        // Noted even when its subtree is left out, so that RefreshSteps sees when it gives up its
        // own sorting.
        innerCanvases_.emplace_back(inner, inner->overrideSorting);
        if (inner->overrideSorting || !inner->enabled()) return;
    }

    auto* group = EnabledOn<CanvasGroup>(node);
    auto* mask = EnabledOn<Mask>(node);
    if (group) steps_.push_back({Step::BeginGroup, group});
    for (Component* component : node.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->live()) continue;
        // A mask's own graphic comes before BeginMask, so the mask does not cut it. The steps
        // nest: BeginGroup, DrawOfMask, BeginMask, children, EndMask, EndGroup.
        steps_.push_back({mask ? Step::DrawOfMask : Step::Draw, graphic});
        graphics_.push_back(graphic);
    }
    if (mask) steps_.push_back({Step::BeginMask, mask});
    for (int i = 0; i < node.childCount(); ++i) CollectSteps(node.ChildAt(i));
    if (mask) steps_.push_back({Step::EndMask, mask});
    if (group) steps_.push_back({Step::EndGroup, group});
}

void Canvas::Emit(DrawList& list) {
    if (&sortingCanvas() != this) return;
    RefreshSteps();
    // A canvas with its own sorting may lie below groups that are not in its steps, so their
    // opacity is the first entry. From 1, two nested groups of 0.5 push 0.5 and 0.25.
    std::vector<float> opacities{GroupStateOf(node().parent()).alpha};
    for (const auto [kind, component] : steps_) {
        switch (kind) {
            case Step::DrawOfMask:
                // Read while drawing, so a change of showGraphic needs no new collection of steps.
                if (!component->node().Get<Mask>().showGraphic) break;
                [[fallthrough]];
            case Step::Draw:
                if (list.cullingMask & MaskOf(component->node().layer()))
                    Draw(static_cast<Graphic&>(*component), opacities.back(), list);
                break;
            case Step::BeginGroup:
                opacities.push_back(opacities.back() * static_cast<CanvasGroup&>(*component).alpha);
                break;
            case Step::EndGroup: opacities.pop_back(); break;
            case Step::BeginMask: BeginMask(static_cast<Mask&>(*component), list); break;
            case Step::EndMask: EndMask(static_cast<Mask&>(*component), list); break;
        }
    }
}

}  // namespace orvanta

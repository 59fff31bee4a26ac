#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace orvanta {

/// Draws the graphics on and below its object, in tree order.
///
/// A root canvas keeps its object's size, place and scale so that it covers the view; its setters do that at once.
/// A canvas inside another is only a part of that one, unless it overrides the sorting.
class Canvas : public Renderer {
public:
    enum class Mode {
        /// In front of all cameras. World positions are screen pixels.
        Overlay,
        /// A plane ahead of its camera, sorted with the world. The cameras on that camera's children draw it too, and
        /// each draws only the graphics whose own layer it sees. Without a camera it is an overlay.
        Camera,
        /// An object of the world like any other; its camera, or else the main one, serves for presses.
        World
    };

    /// Part of the application's own interface, as is every canvas inside it: a press on it never reaches a game, and
    /// only such canvases get events while a `Modal` is shown.
    bool shell = false;
    /// For a canvas inside another: draws by its own sorting layer and order, free of the masks above it.
    bool overrideSorting = false;
    /// False lets all presses pass through.
    bool takesRaycasts = true;

    Mode mode() const { return mode_; }
    Canvas& SetMode(Mode mode);
    /// Of the root canvas; null for an overlay.
    Camera* camera() const;
    /// Also turns an overlay into `Mode::Camera`.
    Canvas& SetCamera(Ref<Camera> camera);
    float planeDistance() const { return planeDistance_; }
    Canvas& SetPlaneDistance(float distance);

    /// The default. `match` 0 keeps the reference's width and 1 its height; without it the canvas is never smaller
    /// than the reference either way.
    Canvas& ScaleWithScreen(Vec2 reference = {1920, 1080}, std::optional<float> match = {});
    Vec2 referenceResolution() const { return reference_; }
    Canvas& UseConstantPixels(float pixelsPerUnit = 1);
    /// Screen pixels for one canvas unit.
    float scaleFactor() const;

    /// Sizes and places the object now, as after a change of the camera's view. Every frame does it anyway.
    Canvas& Fit();

    /// The live canvases that draw, front to back.
    static std::vector<Canvas*> FrontToBack();

    bool isRoot() const { return &root() == this; }
    const Canvas& root() const;
    /// The canvas that draws this one's graphics: itself, or one above.
    const Canvas& sortingCanvas() const;
    bool isShell() const;

    /// The live graphics that this canvas draws, back to front.
    const std::vector<Graphic*>& graphics() const;

    void Emit(DrawList& list) override;
    bool IsSeenBy(const Camera& camera) const override;
    bool isOverlay() const override;

private:
    /// One step of drawing the tree.
    struct Step {
        enum Kind { Draw, DrawOfMask, BeginGroup, EndGroup, BeginMask, EndMask } kind;
        Component* component;
    };

    void OnCreated() override;
    void OnEnabled() override { Fit(); }
    const Canvas* parentCanvas() const;
    void RefreshSteps() const;
    void CollectSteps(Node node) const;

    Mode mode_ = Mode::Overlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    Vec2 reference_{1920, 1080};
    std::optional<float> match_;
    std::optional<float> constantScale_;

    mutable std::vector<Step> steps_;
    mutable std::vector<Graphic*> graphics_;
    /// Each with the `overrideSorting` that it had when the steps were collected.
    mutable std::vector<std::pair<const Canvas*, bool>> innerCanvases_;
    mutable std::optional<uint64_t> stepsVersion_;
};

/// For templates: a canvas that has its size at once. An overlay without a camera.
Canvas& AddCanvas(Node node, Ref<Camera> camera = {}, int order = 0);

}  // namespace orvanta

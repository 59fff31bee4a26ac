/*
 * Covers the camera's view with a world sprite and gives nodes their stereo settings.
 * `WorldBackdrop` adds the component that fits the sprite anew in each late frame; the other two
 * functions find or add the stereo component through one helper, so they may be called in turn on
 * the same node.
 */
#include "games/kit/scenery.h"

#include "engine/render/camera.h"

namespace orvanta::kit {
namespace {

class CoversView : public Component {
    void OnLateFrame() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Vec3 eye = camera->node().position();
        const Vec2 needed = camera->ViewSize(node().position().z - eye.z) / node().Get<SpriteRenderer>().sprite->size();
        auto* stereo = node().TryGet<Stero2D>();
        const float spare = stereo ? 1.1f : 1;  // the eye copies move sideways
        // The larger ratio scales both axes, so the picture overflows rather than leaves a gap:
        // ratios of 1.33 and 1 give 1.33, or 1.46 with the spare share.
        node().SetPosition(Vec2(eye)).SetScale(Vec2{std::max(needed.x * spare, needed.y)});
        if (stereo) stereo->UpdateScale();
    }
};

Stero2D& StereoOf(Node node) {
    if (auto* stereo = node.TryGet<Stero2D>()) return *stereo;
    return node.TryGet<Graphic>() ? node.Add<SteroUI>() : node.Add<Stero2D>();
}

}  // namespace

SpriteRenderer& WorldBackdrop(Node parent, Asset<Sprite> sprite) {
    constexpr int kBehindAll = -1000;
    return AddSprite(parent.Child("Backdrop").With<CoversView>(), std::move(sprite), kBehindAll);
}

Stero2D& AsBackground(Node node) {
    Stero2D& stereo = StereoOf(node);
    stereo.steroObjectType = SteroObjectType::Background;
    stereo.eyeBrightness = 0.45f;
    return stereo;
}

Stero2D& ForEyes(Node node, SteroSide side, SteroLayer layer) {
    Stero2D& stereo = StereoOf(node);
    stereo.steroSide = stereo.steroSideSimul = side;
    stereo.steroLayer = layer;
    stereo.followSource = true;
    return stereo;
}

}  // namespace orvanta::kit

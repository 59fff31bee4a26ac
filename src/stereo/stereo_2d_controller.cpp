#include "stereo/stereo_2d_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"

namespace orvanta {

using Rig = SteroController;

namespace {

/// Draw after the ground, which the 2D camera clears and the underlay's camera draws.
constexpr float kEyesOnScreenDepth = 1;

/// The glasses models that the application knows. A colour of another may not be a pure channel.
constexpr int kModels = 4;

/// Each of red, green and blue is all or nothing, and one at least is all.
bool IsPureChannels(Color color) {
    const auto pure = [](float channel) { return channel == 0 || channel == 1; };
    return pure(color.r) && pure(color.g) && pure(color.b) && color.r + color.g + color.b > 0;
}

/// The live cameras, as of the last change of the tree.
std::vector<Ref<Camera>> cameras;

ColorMask ChannelsOf(Color color) { return {color.r == 1, color.g == 1, color.b == 1, false}; }

bool Reads(const Material& material, const std::shared_ptr<RenderTexture>& picture) {
    return std::ranges::any_of(material.values(),
                               [&](const Material::Value& value) { return picture && value.texture == picture; });
}

}  // namespace

void EyeJoin::Paint(Painter& painter) const {
    if (skipped) return;
    // The underlay's camera has drawn by now, as every camera that draws into a texture comes first.
    if (!onPlainGround || !Rig::rtUnderLay || Rig::rtUnderLay->plainColor != colors::kClear)
        return Image::Paint(painter);
    Painter plain = painter;
    plain.material = onPlainGround.get();
    Image::Paint(plain);
}

void Stero2DController::OnCreated() {
    const Node canvas = node().parent().Child("SteroCanvas");
    AddCanvas(canvas, {}, -1).takesRaycasts = false;
    canvasImage_ = canvas.Child("SteroImage").Stretch().Add<EyeJoin>();
    canvasImage_->material = materialCurr_;
}

void Stero2DController::OnDisabled() {
    if (canvasImage_) canvasImage_->SetEnabled(false);
}

void Stero2DController::ChangeModel() {
    if (Rig::deviceType == 0 && stereo_type::HasTwoEyes(Rig::steroType)) {
        const bool onGround = Rig::steroType == stereo_type::kOnGround;
        materialCurr_ = onGround ? Rig::MatCameraBlend02 : Rig::MatCameraBlend01;
        plainGround_ = onGround ? Rig::MatJoinOnPlainGround : nullptr;
        for (Material* material : {materialCurr_.get(), plainGround_.get()}) {
            if (!material) continue;
            material->SetTexture("_TexLeft", Rig::rtLeft).SetTexture("_TexRight", Rig::rtRight);
            material->SetTexture("_TexUnderlay", Rig::rtUnderLay).Set("_ColorBG", SteroColor::ColorBG);
        }
        OnLateFrame();
    }
    if (canvasImage_) {
        canvasImage_->material = materialCurr_;
        canvasImage_->onPlainGround = plainGround_;
    }
}

// Scenes may change the eye colours without applying a change.
void Stero2DController::OnLateFrame() {
    for (Material* material : {materialCurr_.get(), plainGround_.get()})
        if (material) material->Set("_ColorLeft", SteroColor::ColorLeft).Set("_ColorRight", SteroColor::ColorRight);
}

void Stero2DController::FollowSources() {
    static std::vector<Ref<Stero2D>> shown;
    static uint64_t version = 0;

    const bool treeChanged = version != World::treeVersion();
    if (treeChanged) {
        shown.clear();
        cameras.clear();
        for (Component* component : World::liveComponents()) {
            if (auto* object = dynamic_cast<Stero2D*>(component)) shown.emplace_back(object);
            if (auto* camera = dynamic_cast<Camera*>(component)) cameras.emplace_back(camera);
        }
    }
    std::vector<Stero2D*> copied;
    for (const auto& object : shown) {
        Guarded(object->node(), [&object] { object->Follow(); });
        if (object->hasCopies()) copied.push_back(object.get());
    }
    if (treeChanged || offsetsStale_) FlushOrder2D(std::move(copied));
    version = World::treeVersion();
    ChooseWay();
}

bool Stero2DController::CanDrawOnScreen() {
    const Rig& rig = *Rig::_instance;
    const Color left = SteroColor::ColorLeft, right = SteroColor::ColorRight;
    if (!drawsOnScreen || Rig::deviceType != 0 || !stereo_type::HasTwoEyes(Rig::steroType) || !rig.camera2D.active())
        return false;
    if (Rig::modelType < 0 || Rig::modelType >= kModels || !IsPureChannels(left) || !IsPureChannels(right) ||
        left.r + right.r > 1 || left.g + right.g > 1 || left.b + right.b > 1)
        return false;
    // The join on black scales the finished eye pictures by the gains. Scaled as it is blended instead, a translucent
    // shape over light and dark texels is rounded apart from the join by up to 2 levels.
    if (Rig::steroType != stereo_type::kOnGround && Vec3(Rig::MatCameraBlend01->GetVector("_GammarRGB")) != Vec3{1})
        return false;
    // A dot pattern on a body is drawn in the object's own colours, and joined by its brightness.
    if (Rig::steroType == stereo_type::kRandomDots && !Rig::Container3D.empty()) return false;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !camera->postPass) continue;
        const Node node = camera->node();
        if (node == rig.camera2D || node == rig.camera2DLeft || node == rig.camera2DRight) return false;
        for (const auto& picture : {Rig::rtLeft, Rig::rtRight, Rig::rtUnderLay})
            if (Reads(*camera->postPass, picture)) return false;
    }
    return true;
}

void Stero2DController::ChooseWay() {
    if (!Rig::_instance || !Rig::_instance->camera2D) return;
    const bool onScreen = CanDrawOnScreen();
    if (onScreen || onScreen_) DrawOnScreen(onScreen);
}

void Stero2DController::DrawOnScreen(bool onScreen) {
    onScreen_ = onScreen;
    const Rig& rig = *Rig::_instance;
    const bool onGround = Rig::steroType == stereo_type::kOnGround;
    // The join on black scales each channel by its gain; those on a ground do not.
    const Vec3 gains = onScreen && !onGround ? Vec3(Rig::MatCameraBlend01->GetVector("_GammarRGB")) : Vec3{1};
    const std::pair<Node, std::shared_ptr<RenderTexture>> eyes[] = {{rig.camera2DLeft, Rig::rtLeft},
                                                                    {rig.camera2DRight, Rig::rtRight}};
    for (const auto& [node, picture] : eyes) {
        auto& camera = node.Get<Camera>();
        camera.target = onScreen ? nullptr : picture;
        camera.clears = !onScreen;
        camera.depth = onScreen ? kEyesOnScreenDepth : 0;
        camera.gains = gains;
        const Color eye = node == rig.camera2DLeft ? SteroColor::ColorLeft : SteroColor::ColorRight;
        camera.channels = onScreen ? ChannelsOf(eye) : ColorMask{};
    }
    // Only the join on a ground lays the eyes over its colour; the others, random dots too, are on black.
    const Color ground = onGround ? SteroColor::ColorBG.WithAlpha(1) : colors::kBlack;
    rig.camera2D.Get<Camera>().clearColor = onScreen ? ground : colors::kClear;
    if (rig.cameraUnderLay) {
        auto& underlay = rig.cameraUnderLay.Get<Camera>();
        underlay.target = onScreen ? nullptr : Rig::rtUnderLay;
        underlay.clears = !onScreen;
    }
    auto& controller = rig.camera2D.Get<Stero2DController>();
    if (controller.canvasImage_) controller.canvasImage_->skipped = onScreen;
}

// Copies are painted back to front. Their layer decides first, by sorting order; within it the one that floats
// nearer covers the other, and then the later one in the tree. No object is covered by its own parent.
void Stero2DController::FlushOrder2D(std::vector<Stero2D*> shown) {
    if (std::exchange(offsetsStale_, false)) {
        for (Stero2D* object : shown) {
            const Node parent = object->node().parent();
            const Stero2D* holder = parent ? parent.FindInParents<Stero2D>() : nullptr;
            object->orderOffset_ = holder ? std::min(object->offset, holder->orderOffset_) : object->offset;
        }
    }
    std::ranges::stable_sort(shown, std::greater{}, &Stero2D::orderOffset_);

    // What already stands in rising order stays; moving a copy costs as much as it has siblings.
    static uint64_t lastPlace = 0;
    uint64_t previous = 0;
    for (Stero2D* object : shown) {
        if (object->place_ <= previous) {
            object->place_ = ++lastPlace;
            object->Left0.node.MoveToLast();
            object->Right0.node.MoveToLast();
        }
        previous = object->place_;
    }
}

}  // namespace orvanta

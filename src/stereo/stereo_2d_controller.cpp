#include "stereo/stereo_2d_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/painter.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"
#include "stereo/stereo_object.h"

namespace orvanta {

using Rig = SteroController;

void EyeJoin::Paint(Painter& painter) const {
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
        for (Component* component : World::liveComponents())
            if (auto* object = dynamic_cast<Stero2D*>(component)) shown.emplace_back(object);
    }
    std::vector<Stero2D*> copied;
    for (const auto& object : shown) {
        Guarded(object->node(), [&object] { object->Follow(); });
        if (object->hasCopies()) copied.push_back(object.get());
    }
    if (treeChanged || offsetsStale_) FlushOrder2D(std::move(copied));
    version = World::treeVersion();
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

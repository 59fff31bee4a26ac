/*
 * Gives stereo objects a left and a right copy and keeps both in step with their source. `Follow`
 * is the regular path: when the rig's `updateID` has changed it calls `SteroChange` to make copies
 * and materials, then it refreshes picture, visibility, place and offset. Sprite copies stay under
 * the rig's `Container`, while UI copies move to parts of the two eye canvases. Tint, source
 * colour and offset reach the copies through materials cloned for each of them.
 */
#include "stereo/stereo_object.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "stereo/stereo_2d_controller.h"
#include "stereo/stereo_color.h"
#include "stereo/stereo_controller.h"

namespace orvanta {
namespace {

using Rig = SteroController;
using Proto = SteroProtoType;

/// The part of an eye canvas that is drawn at a sorting order.
Node CanvasPart(Node eyeCanvas, int order) {
    // Parts are named after their order, so copies with the same order, say 0, share one part per
    // eye canvas and find it again without a separate list.
    const std::string name = std::to_string(order);
    if (Node part = eyeCanvas.Find(name)) return part;
    const Node part = eyeCanvas.Child(name);
    auto& canvas = part.Add<Canvas>();
    canvas.overrideSorting = true;
    canvas.takesRaycasts = false;
    canvas.sortingOrder = order;
    return part;
}

// Multiplies the group alphas up to the root: 0.5 inside 0.8 gives 0.4. The copies hang outside
// the source's groups and would not fade with them otherwise.
float GroupOpacity(Node node) {
    const auto* group = node.TryGet<CanvasGroup>();
    return (group ? group->alpha : 1) * (node.parent() ? GroupOpacity(node.parent()) : 1);
}

void CopyPicture(const SpriteRenderer& from, SpriteRenderer& to) {
    to.sprite = from.sprite;
    to.drawMode = from.drawMode;
    to.size = from.size;
    to.flipX = from.flipX;
    to.flipY = from.flipY;
}

void CopyPicture(const Image& from, Image& to) {
    to.sprite = from.sprite;
    to.type = from.type;
    to.preserveAspect = from.preserveAspect;
    to.borderScale = from.borderScale;
    to.fill = from.fill;
    to.fillAmount = from.fillAmount;
}

void CopyPicture(const RawImage& from, RawImage& to) {
    to.texture = from.texture;
    to.uvRect = from.uvRect;
}

// An unchecked cast: the caller must have tested `SteroProto`, which matches both the source and
// the copy made for it.
template <class Kind>
Kind& As(const Ref<Graphic>& graphic) {
    return static_cast<Kind&>(*graphic);
}

}  // namespace

void Stero2D::OnCreated() { Rig::Container2D.push_back(this); }

void Stero2D::OnStarted() {
    started_ = true;
    spriteRenderer_ = node().TryGet<SpriteRenderer>();
    graphic_ = node().TryGet<Graphic>();
    SteroProto = spriteRenderer_                           ? Proto::SpriteRenderer
                 : dynamic_cast<Image*>(graphic_.get())    ? Proto::Image
                 : dynamic_cast<RawImage*>(graphic_.get()) ? Proto::RawImage
                 : dynamic_cast<Text*>(graphic_.get())     ? Proto::Text
                                                           : Proto::Unknown;
}

// The copies are not children of the source, so hiding or destroying it would leave them in view
// without this and `OnDestroyed`.
void Stero2D::OnDisabled() {
    for (EyeCopy* copy : copies())
        if (copy->node) copy->node.Hide();
}

void Stero2D::OnDestroyed() {
    std::erase(Rig::Container2D, this);
    for (EyeCopy* copy : copies()) copy->node.DestroyNow();
}

void Stero2D::Follow() {
    if (!started_ || SteroProto == Proto::Unknown) return;
    // `exchange` stores the new number and returns the old one, so `SteroChange` runs once even if
    // the number went from 3 to 5 since the last call.
    if (std::exchange(updateID_, Rig::updateID) != Rig::updateID) SteroChange();
    if (!hasCopies()) return;

    // Without `followSource`, a picture's look and scale stay as they were at set-up; text, size,
    // place and visibility are still followed.
    if (followSource) {
        UpdateSprite();
        UpdateOriginColor();
        UpdateScale();
    }
    if (SteroProto == Proto::Text) UpdateText();
    UpdateRect();
    SetEyeState();
    SetPosition();
    UpdateOffset();
}

void Stero2D::SteroChange() {
    if (stereo_type::HasTwoEyes(Rig::steroType)) {
        // These objects need no copies: the underlay camera draws their layer into a texture of
        // its own.
        if (steroObjectType == SteroObjectType::UnderLay) {
            node().SetLayer(layers::kUnderlay);
            return;
        }
        if (!hasCopies()) MakeCopies();
        SetUpMaterials();
    } else if (Rig::steroType == stereo_type::kOverBands && steroObjectType == SteroObjectType::Background &&
               SteroProto != Proto::Text) {
        node().Get<Tintable>().SetTint(colors::kClear);
    }
}

void Stero2D::MakeCopies() {
    const auto make = [this](const char* suffix, int layer) {
        EyeCopy copy{Rig::_instance->Container.Child(node().name() + suffix).SetLayer(layer)};
        if (SteroProto == Proto::SpriteRenderer) copy.spriteRenderer = copy.node.Add<SpriteRenderer>();
        if (SteroProto == Proto::Image) copy.graphic = copy.node.Add<Image>();
        if (SteroProto == Proto::RawImage) copy.graphic = copy.node.Add<RawImage>();
        if (SteroProto == Proto::Text) copy.graphic = copy.node.Add<Text>();
        if (copy.graphic) copy.graphic->raycastTarget = false;
        return copy;
    };
    Left0 = make("-Left0", layers::kLeftEye);
    Right0 = make("-Right0", layers::kRightEye);
    place_ = 0;
    UpdateScale();
    Stero2DController::FlushOrder();
}

void Stero2D::SetUpMaterials() {
    const bool isText = SteroProto == Proto::Text;
    const auto& model = Rig::steroType == stereo_type::kOnGround                ? Rig::Mat2D02
                        : Rig::steroType == stereo_type::kRandomDots && !isText ? Rig::Mat2D03
                                                                                : Rig::Mat2D01;
    // Each copy gets its own clone, since the two differ in tint and offset. The clones must exist
    // before `UpdateOriginColor` below writes to them.
    for (EyeCopy* copy : copies()) {
        copy->material = model->Clone();
        copy->material->Set("_Color", copy == &Left0 ? SteroColor::ColorLeft : SteroColor::ColorRight);
        copy->material->Set("_Concentration", isText ? 1 : concentration);
        copy->material->Set("_PointSize", static_cast<float>(Rig::pointSize));
        (copy->graphic ? copy->graphic->material : copy->spriteRenderer->material) = copy->material;
    }
    UpdateSprite();
    UpdateOriginColor();
    UpdateLayer();
}

void Stero2D::UpdateSprite() {
    if (!hasCopies()) return;
    for (EyeCopy* copy : copies()) {
        if (SteroProto == Proto::Image) CopyPicture(As<Image>(graphic_), As<Image>(copy->graphic));
        if (SteroProto == Proto::RawImage) CopyPicture(As<RawImage>(graphic_), As<RawImage>(copy->graphic));
        if (SteroProto == Proto::SpriteRenderer) {
            CopyPicture(*spriteRenderer_, *copy->spriteRenderer);
            copy->spriteRenderer->sortingOrder = layerOrder() + spriteRenderer_->sortingOrder;
        }
    }
}

void Stero2D::UpdateOriginColor() {
    if (!hasCopies()) return;
    Color color = spriteRenderer_ ? spriteRenderer_->color : graphic_->color;
    // Alpha is put back from the source after the product, so `eyeBrightness` changes the colour
    // but not the opacity.
    color = (color * eyeBrightness).WithAlpha(color.a * (graphic_ ? GroupOpacity(node()) : 1));
    for (EyeCopy* copy : copies()) copy->material->Set("_OriginColor", color);
}

// From back to front: background, far, middle, near, text. The source's own sorting order is added
// to this, so it must stay below half of `kOrdersPerLayer` in size for the bands not to mix.
// Background is tested first, so a text of that type also goes to the back.
int Stero2D::layerOrder() const {
    if (steroObjectType == SteroObjectType::Background) return -2 * kOrdersPerLayer;
    if (SteroProto == Proto::Text) return 2 * kOrdersPerLayer;
    return steroLayer == SteroLayer::Near ? kOrdersPerLayer : steroLayer == SteroLayer::Far ? -kOrdersPerLayer : 0;
}

void Stero2D::UpdateLayer() {
    if (!hasCopies()) return;
    UpdateSprite();
    // A sprite sorts by the number that `UpdateSprite` has just set; only UI copies need a canvas
    // part for their order.
    if (spriteRenderer_) return;
    const Canvas* canvas = graphic_->canvas();
    const int order = layerOrder() + (canvas ? canvas->sortingCanvas().sortingOrder : 0);
    const Node left = CanvasPart(Rig::_instance->CanvasLeft, order);
    if (Left0.node.parent() == left) return;
    Left0.node.SetParent(left, Keep::Local);
    Right0.node.SetParent(CanvasPart(Rig::_instance->CanvasRight, order), Keep::Local);
    place_ = 0;
}

void Stero2D::UpdateScale() {
    if (!hasCopies()) return;
    const Canvas* canvas = graphic_ ? graphic_->canvas() : nullptr;
    scale_ = Vec2{1};
    // The root canvas's own scale is left out, because `SetPosition` applies its scale factor
    // separately. A scale of 2 below a parent of 0.5 gives 1.
    for (Node at = node(); at && !(canvas && at == canvas->root().node()); at = at.parent())
        scale_ *= Vec2(at.localScale());
}

void Stero2D::UpdateRect() {
    if (!hasCopies() || spriteRenderer_) return;
    for (EyeCopy* copy : copies()) copy->node.SetPivot(node().pivot()).Size(node().size());
}

void Stero2D::UpdateText() {
    const auto& text = As<Text>(graphic_);
    // Assigning through the base class copies the text format alone, so each copy keeps its own
    // material.
    for (EyeCopy* copy : copies()) static_cast<TextFormat&>(As<Text>(copy->graphic)) = text;
    UpdateOriginColor();
}

void Stero2D::SetEyeState() {
    const bool drawn = spriteRenderer_ ? spriteRenderer_->enabled() : graphic_->enabled();
    const bool onGround = Rig::steroType == stereo_type::kOnGround;
    const bool shown = drawn && stereo_type::HasTwoEyes(Rig::steroType) &&
                       !(onGround && steroObjectType == SteroObjectType::Background);
    const bool switched = Rig::UseUIObjectActive || useObjectActive;
    const bool tinted = !switched && steroObjectType == SteroObjectType::Normal && steroSide != SteroSide::Auto;

    for (EyeCopy* copy : copies()) {
        const bool left = copy == &Left0;
        // With the side `Left` only the left copy counts as seen. The right one is then switched
        // off or, where sides are tinted, stays active with a clear tint.
        const bool seen = steroSide != SteroSide::None && steroSide != (left ? SteroSide::Right : SteroSide::Left);
        copy->node.SetActive(shown && (seen || !switched));
        const Color color = left ? SteroColor::ColorLeft : SteroColor::ColorRight;
        if (tinted) copy->material->Set("_Color", seen ? color : colors::kClear);
    }
}

void Stero2D::SetPosition() {
    if (spriteRenderer_) {
        for (EyeCopy* copy : copies())
            copy->node.SetPosition(node().position()).SetRotation(node().rotation()).SetScale(scale_);
        return;
    }
    // By way of the screen, because the eye canvases need not share the camera or the scale of the object's canvas.
    const Canvas* canvas = graphic_->canvas();
    if (!canvas) return;
    const float eyeFactor = Rig::_instance->CanvasLeft.Get<Canvas>().scaleFactor();
    // Measured from the middle of the screen: at 1920 by 1080 with an eye factor of 2, the point
    // (1440, 540) becomes (240, 0).
    const Vec2 position = (LocalToScreen(node()) - Screen::size() / 2.f) / eyeFactor;
    const Quat rotation = glm::conjugate(canvas->root().node().rotation()) * node().rotation();
    const Vec2 scale = scale_ * (canvas->root().scaleFactor() / eyeFactor);
    for (EyeCopy* copy : copies()) copy->node.At(position).SetLocalRotation(rotation).SetScale(scale);
}

// Only whole pixels, so that no copy is blurred: a half-pixel step moves one copy by one pixel.
void Stero2D::UpdateOffset() {
    // An offset of 1.5 gives a distance of 3: the right copy gets 1 and the left -2. An offset of
    // -1.5 gives them -2 and 1, so right less left is always the whole distance.
    const float distance = std::round(2 * offset);
    const float right = std::floor(distance / 2);
    Left0.material->Set("_OffSetX", right - distance);
    Right0.material->Set("_OffSetX", right);
}

}  // namespace orvanta

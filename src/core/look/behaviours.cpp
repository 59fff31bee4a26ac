/*
 * Small per-frame and on-show behaviours that widgets carry. Those that animate use unscaled time,
 * and those that fit a size compare first and write only a change. Where an owner may also change
 * the scale, text or position, the component remembers what it wrote itself and so can tell the
 * two apart.
 */
#include "core/look/behaviours.h"

#include "core/localisation/tips_controller.h"
#include "core/settings/edata.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace orvanta::widgets {

void PressFeedback::OnPointerDown(const PointerEvent& event) {
    if (event.button != 0 || !node().Get<Selectable>().usable()) return;
    held_ = true;
    SetDip(1);
    PlaySound("sfx/click", Edata::VolSound());
}

void PressFeedback::OnFrame() {
    constexpr float kReleaseSeconds = 0.2f;
    // A full dip takes 0.2 s to go: a frame of 0.05 s lowers it by 0.25.
    if (!held_ && dip_ > 0) SetDip(std::max(0.f, dip_ - Time::unscaledDelta() / kReleaseSeconds));
}

void PressFeedback::OnDisabled() {
    held_ = false;
    // A hidden control would otherwise keep its dip until it is shown again.
    if (dip_ > 0) SetDip(0);
}

Vec3 PressFeedback::restScale() const {
    // A scale other than the one written last comes from the owner and is itself the rest scale.
    return dip_ > 0 && node().localScale() == shownScale_ ? restScale_ : node().localScale();
}

void PressFeedback::SetDip(float dip) {
    constexpr float kDepth = 0.07f;
    // The control's owner may scale it too, even in the middle of a press.
    if (node().localScale() != shownScale_) restScale_ = node().localScale();
    dip_ = dip;
    // Fully pressed is 0.93 of the rest scale. InBack falls below 0 for small dips, so on its way
    // back the control swells slightly past its rest size.
    shownScale_ = dip > 0 ? restScale_ * (1 - kDepth * Eased(Ease::InBack, dip)) : restScale_;
    node().SetScale(shownScale_);
}

void Caption::Localise() {
    language_ = TipsController::curr_words_key;
    shown_ = node().Get<Text>().text = Tr(source_);
}

void Caption::OnEnabled() {
    if (language_ != TipsController::curr_words_key && node().Get<Text>().text == shown_) Localise();
}

void CoverParent::OnLateFrame() {
    const Asset<Sprite>& sprite = node().Get<Image>().sprite;
    if (!sprite) return;
    const Vec2 picture = sprite->rect.size;
    const Vec2 zoom = node().parent().size() / picture;
    // The larger zoom wins: a 1920 by 1440 picture in a 2400 by 1080 parent has zooms 1.25 and
    // 0.75 and becomes 2400 by 1800.
    const Vec2 size = picture * std::max(zoom.x, zoom.y);
    if (size != node().sizeDelta()) node().Size(size);
}

void RoundFill::OnLateFrame() {
    const float amount = Clamp01(node().Get<Image>().fillAmount);
    const Vec2 track = node().parent().size();
    // Never narrower than the track is high, unless empty: on a 400 by 20 track, 0.01 is drawn as
    // 0.05.
    const Vec2 end{amount > 0 ? std::max(amount, track.y / track.x) : 0, 1};
    if (end != node().anchorMax()) node().SetAnchors({0, 0}, end);
}

void PopUp::OnEnabled() {
    node().SetScale(0.85f);
    Tween(node()).Scale(1, 0.22f).With(Ease::OutBack).Unscaled();
}

void Floating::OnFrame() {
    seconds_ = Wrap(seconds_ + Time::unscaledDelta(), period_);
    const float offset = height_ * std::sin(2 * kPi * seconds_ / period_);
    // Adds only the change since the last frame, so moves made by others are kept.
    node().At(node().anchoredPosition() + Vec2{0, offset - offset_});
    offset_ = offset;
}

}  // namespace orvanta::widgets

#include "engine/anim/clip.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace orvanta {
namespace {

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

void Set(Node node, Animated property, float value) {
    switch (property) {
        case Animated::X: node.At(value, node.anchoredPosition().y); break;
        case Animated::Y: node.At(node.anchoredPosition().x, value); break;
        case Animated::Z: node.SetLocalPosition(With(node.localPosition(), 2, value)); break;
        case Animated::Scale: node.SetScale(value); break;
        case Animated::ScaleX: node.SetScale(With(node.localScale(), 0, value)); break;
        case Animated::ScaleY: node.SetScale(With(node.localScale(), 1, value)); break;
        case Animated::Angle: node.SetAngle(value); break;
        case Animated::AngleX: node.SetLocalEuler({value, 0, 0}); break;
        case Animated::AngleY: node.SetLocalEuler({0, value, 0}); break;
        case Animated::Alpha: {
            auto& tintable = node.Get<Tintable>();
            tintable.SetTint(tintable.tint().WithAlpha(value));
        }
    }
}

float ValueAt(const std::vector<Keyframe>& keys, Ease ease, float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe::seconds);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return std::lerp(last.value, next->value, Eased(ease, (seconds - last.seconds) / (next->seconds - last.seconds)));
}

Asset<Sprite>& SpriteOf(Node node) {
    auto* image = node.TryGet<Image>();
    return image ? image->sprite : node.Get<SpriteRenderer>().sprite;
}

}  // namespace

Clip& Clip::On(Node target) {
    target_ = target;
    return *this;
}

Clip& Clip::Frames(std::vector<Asset<Sprite>> sprites, float perSecond) {
    const int count = static_cast<int>(sprites.size());
    if (count == 0) return *this;
    tracks_.push_back([node = target_, sprites = std::move(sprites), count, perSecond](float seconds) {
        constexpr float kRounding = 1e-3f;
        if (node) SpriteOf(node) = sprites[std::clamp(FloorToInt(seconds * perSecond + kRounding), 0, count - 1)];
    });
    return Lasts(static_cast<float>(count) / perSecond);
}

Clip& Clip::Frames(std::string_view prefix, int count, float perSecond) {
    std::vector<Asset<Sprite>> sprites;
    for (int number = 1; number <= count; ++number) sprites.emplace_back(std::string(prefix) + std::to_string(number));
    return Frames(std::move(sprites), perSecond);
}

Clip& Clip::Curve(Animated property, std::vector<Keyframe> keys, Ease ease) {
    const auto apply = [node = target_, property](float value) {
        if (node) Set(node, property, value);
    };
    return Curve(apply, std::move(keys), ease);
}

Clip& Clip::Curve(std::function<void(float)> apply, std::vector<Keyframe> keys, Ease ease) {
    if (keys.empty()) return *this;
    Lasts(keys.back().seconds);
    tracks_.push_back([apply = std::move(apply), keys = std::move(keys), ease](float seconds) {
        apply(ValueAt(keys, ease, seconds));
    });
    return *this;
}

Clip& Clip::At(float seconds, std::function<void()> call) {
    cues_.insert(std::ranges::upper_bound(cues_, seconds, {}, &Cue::seconds), {seconds, std::move(call)});
    return Lasts(seconds);
}

Clip& Clip::Lasts(float seconds) {
    length_ = std::max(length_, seconds);
    return *this;
}

Clip& Clip::Loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::Then(std::string state) {
    next_ = std::move(state);
    return *this;
}

Clip& Clip::SpeedFrom(std::string number) {
    speedNumber_ = std::move(number);
    return *this;
}

Clip& Clip::OnExit(std::function<void()> call) {
    onExit_ = std::move(call);
    return *this;
}

void Clip::Show(float seconds) const {
    for (const auto& track : tracks_) track(seconds);
}

}  // namespace orvanta

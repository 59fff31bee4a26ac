#include "games/kit/feedback.h"

#include "core/look/behaviours.h"
#include "engine/platform/screen.h"
#include "engine/render/live_list.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/selectable.h"
#include "games/kit/game.h"

namespace orvanta::kit {
namespace {

constexpr float kRise = 90;

/// Where, in screen pixels, a sign of `size` rises `rise` from a point near `middle` on the screen, passing over no
/// control that can be pressed: from the middle, or the nearest clear place around it; from the middle where none is.
Vec2 ClearStart(Vec2 middle, Vec2 size, float rise) {
    const Rect screen{{}, Screen::size()};
    // The sign swells a little beyond its size as it appears.
    const Vec2 room = size * 1.2f;
    const auto clear = [&](Vec2 start) {
        const Rect path{start - room / 2.f, room + Vec2{0, rise}};
        return screen.Encloses(path) &&
               std::ranges::none_of(LiveList<Selectable>(), [&path](const Selectable* control) {
                   return control->usable() && ScreenRect(control->node()).Overlaps(path);
               });
    };
    // Above first, then below, to the sides, and aslant.
    constexpr Vec2 kWays[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    if (clear(middle)) return middle;
    for (float reach = size.y / 2; reach < screen.size.y; reach += size.y / 2)
        for (const Vec2& way : kWays)
            if (clear(middle + way * reach)) return middle + way * reach;
    return middle;
}

/// An empty object over `at`, on a canvas of its own, for a sign of `size` canvas units.
Node Floater(Node at, Vec2 size) {
    const Node root = Node::Create("Feedback");
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", widgets::order::kFrame - 1);
    const float pixelsPerUnit = LocalToScreen(canvas, {1, 0}).x - LocalToScreen(canvas, {}).x;
    const Vec2 middle = LocalToScreen(at, at.rect().center());
    const Vec2 start = ScreenToLocal(canvas, ClearStart(middle, size * pixelsPerUnit, kRise * pixelsPerUnit));
    const Node floater = canvas.Child("Floater").At(start).SetScale(0.3f);
    Tween rise = Tween(floater).Unscaled().MoveY(start.y + kRise, 0.7f).And().Scale(1, 0.25f).With(Ease::OutBack);
    rise.Scale(0, 0.15f).OnComplete([root] { root.Destroy(); });
    return floater;
}

/// Keeps one playful movement per object, so that a second does not start from the middle of the first.
struct Flourish : Component {
    Tween tween;

    static Tween Restart(Node node) {
        Tween& tween = node.GetOrAdd<Flourish>().tween;
        tween.Complete();
        return tween = Tween(node).Unscaled().OnUpdate([node] {
            for (Stero2D* stereo : node.FindAllInTree<Stero2D>()) stereo->UpdateScale();
        });
    }
};

}  // namespace

void PlayVerdict(bool right) { PlayEffect(right ? "sfx/correct" : "sfx/wrong"); }

Node VerdictMark(Node parent, std::string name, bool right, MarkSizes sizes) {
    const Node rim = widgets::Picture(parent, std::move(name), "ui/circle", {0, 0, sizes.rim, sizes.rim}).node();
    widgets::Picture(rim, "Disc", "ui/circle", {0, 0, sizes.disc, sizes.disc},
                     palette::Darker(right ? palette::kGreen : palette::kRed, 0.2f));
    widgets::Picture(rim, "Mark", right ? "icons/check" : "icons/close", {0, 0, sizes.mark, sizes.mark});
    return rim;
}

void ShowVerdict(Node at, bool right) {
    PlayVerdict(right);
    constexpr float kRim = 124;
    VerdictMark(Floater(at, {kRim, kRim}), "Rim", right, {.rim = kRim, .disc = 110, .mark = 74});
}

void ShowPoints(Node at, const std::string& text) {
    constexpr Vec2 kSize{400, 100};
    widgets::Label(Floater(at, kSize), "Points", text, {0, 0, kSize.x, kSize.y},
                   {.size = 64, .color = palette::kWhite, .outline = palette::kNight});
}

void Pulse(Node node) {
    const Tween tween = Flourish::Restart(node);
    // A pressed button is dipped for the moment; the pulse ends at its own size, not at the dip.
    const auto* press = node.TryGet<widgets::PressFeedback>();
    const Vec3 rest = press ? press->restScale() : node.localScale();
    tween.Scale(rest * 1.2f, 0.08f).Scale(rest, 0.2f);
}

void Wag(Node node) {
    Flourish::Restart(node).RotateBy({0, 0, 10}, 0.06f).RotateBy({0, 0, -20}, 0.12f).RotateBy({0, 0, 10}, 0.08f);
}

void Jolt(Node node, Tween& jolt) {
    constexpr float kDistance = 10, kSeconds = 0.1f;
    if (jolt.running()) return;
    const float x = node.anchoredPosition().x;
    jolt = Tween(node).MoveX(x + kDistance, kSeconds).With(Ease::OutExpo).MoveX(x, kSeconds).With(Ease::OutExpo);
}

}  // namespace orvanta::kit

#include "games/kit/feedback.h"

#include "engine/ui/screen_space.h"
#include "games/kit/game.h"

namespace orvanta::kit {
namespace {

/// An empty object over `at`, on a canvas of its own.
Node Floater(Node at) {
    const Node root = Node::Create("Feedback");
    const Node canvas = widgets::ScreenCanvas(root, "Canvas", widgets::order::kFrame - 1);
    const Vec2 start = ScreenToLocal(canvas, LocalToScreen(at, at.rect().center()));
    const Node floater = canvas.Child("Floater").At(start).SetScale(0.3f);
    Tween rise = Tween(floater).Unscaled().MoveY(start.y + 90, 0.7f).And().Scale(1, 0.25f).With(Ease::OutBack);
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
    VerdictMark(Floater(at), "Rim", right, {.rim = 124, .disc = 110, .mark = 74});
}

void ShowPoints(Node at, const std::string& text) {
    widgets::Label(Floater(at), "Points", text, {0, 0, 400, 100},
                   {.size = 64, .color = palette::kWhite, .outline = palette::kNight});
}

void Pulse(Node node) {
    const Tween tween = Flourish::Restart(node);
    const Vec3 rest = node.localScale();
    tween.Scale(rest * 1.2f, 0.08f).Scale(rest, 0.2f);
}

void Wag(Node node) {
    Flourish::Restart(node).RotateBy({0, 0, 10}, 0.06f).RotateBy({0, 0, -20}, 0.12f).RotateBy({0, 0, 10}, 0.08f);
}

}  // namespace orvanta::kit

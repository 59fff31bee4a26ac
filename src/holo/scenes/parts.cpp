#include "holo/scenes/parts.h"

#include <utility>

#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "holo/scenes/scenes.h"

namespace orvanta::holo::parts {
namespace {

constexpr float kMargin = 24;
constexpr Vec2 kRow{500, 124}, kButton{220, 90};

}  // namespace

Node InfoPanel(Node canvas) {
    const Node panel = canvas.Child("Info").SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).SetPivot(anchor::kLeft);
    panel.Size(kRow.x + 2 * kMargin, 0).Add<Image>().color = Color::Hex(0x0c1324).WithAlpha(0.9f);
    return panel;
}

Text& InfoLine(Node panel, std::string name, int row) {
    const Node line = panel.Child(std::move(name)).Anchor(anchor::kTopLeft).At(kMargin, -kMargin - row * kRow.y);
    auto& text = line.Size(kRow).Add<Text>("", 26);
    text.alignment = anchor::kTopLeft;
    return text;
}

RawImage& Picture(Node node) {
    auto& image = node.Add<RawImage>();
    image.texture = std::make_shared<Texture>(1, 1, colors::kBlack);
    return image;
}

void SceneButtons(Node canvas) {
    float x = -kMargin - (kScenes.size() - 1) * (kButton.x + kMargin);
    for (const Scene& scene : kScenes) {
        const std::string name(scene.name);
        const Node button = canvas.Child(name).Anchor(anchor::kBottomRight).At(x, kMargin).Size(kButton);
        button.Add<Image>().color = Color::Hex(0x2f6fdd);
        button.Add<Button>().onClick.Add([&scene] { World::AtEndOfFrame([&scene] { LoadScene(scene); }); });
        button.Child("Label").Stretch().Add<Text>(name, 34);
        x += kButton.x + kMargin;
    }
}

std::string PointText(Vec2 point, int decimals) {
    return fmt::format("({}, {})", ToText(point.x, decimals), ToText(point.y, decimals));
}

std::optional<int> FrameCounter::Count() {
    ++frames_;
    seconds_ += Time::delta();
    if (seconds_ < 1) return std::nullopt;
    seconds_ = 0;
    return std::exchange(frames_, 0);
}

}  // namespace orvanta::holo::parts

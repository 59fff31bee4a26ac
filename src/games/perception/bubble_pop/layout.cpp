#include "bubble_game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::bubble_pop {
namespace {

using Game = DPPaoGameManager;

/// A bubble at scale 1; the level draws its scale from 1 to 3.
constexpr float kBubbleSize = 80;

void Bubble(Node bubble) {
    bubble.Size(kBubbleSize, kBubbleSize);
    bubble.Add<Image>().sprite = "bubble";
    widgets::Pressable(bubble).tints = Selectable::kNoTints;
    bubble.Add<DPPaoPaoPao>();
}

/// Drawn a hundredth of a bubble's size, as the game scales it by the bubble's scale times 100.
void Pop(Node effect) {
    constexpr float kSize = kBubbleSize / Game::kEffectScale;
    effect.Size(kSize, kSize);
    widgets::Picture(effect, "Burst", "pop", {0, 0, kSize * 1.5f, kSize * 1.5f});
}

void Scene(Node root) {
    auto& game = root.Add<Game>();
    game.bgmAudioSource = kit::AddMusic(root, "music/soap_bubbles");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "bubble_garden").node());
    game.gameTransform = widgets::Group(canvas, "Game", {0, 0, 1920, 1080});
    game.paoPaoPrefab = {"PaoPao", Bubble};
    game.paoPaoEffPrefab = {"PaoPaoEff", Pop};
}

const RegisterScene kScene("bubble_pop", Scene);

}  // namespace
}  // namespace orvanta::bubble_pop

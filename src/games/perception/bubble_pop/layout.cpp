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

/// The parent of the bubbles, whose anchored places the rules give: from a bubble's start at the bottom to the line it
/// escapes over at the top. It is scaled and placed so that the largest bubble starts whole above the frame's bottom
/// row, and a bubble gets away as its middle reaches the frame's top row: the child sees every bubble whole from its
/// start and while it can still be popped.
Node Field(Node canvas) {
    // The canvas is 1080 high at 16:9, and taller on narrower screens; the frame keeps 100 at its bottom and 110 at
    // its top.
    constexpr float kFrameBottom = -540 + 100, kFrameTop = 540 - 110;
    constexpr float kLowest = SpawnDraw::kBottom - kBubbleSize * BubbleDraw::kLargest / 2;
    constexpr float kScale = (kFrameTop - kFrameBottom) / (SpawnDraw::kTop - kLowest);
    return widgets::Group(canvas, "Game", {0, kFrameTop - SpawnDraw::kTop * kScale, 1920, 1080}).SetScale(kScale);
}

void Scene(Node root) {
    auto& game = root.Add<Game>();
    game.bgmAudioSource = kit::AddMusic(root, "music/soap_bubbles");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "bubble_garden").node());
    game.gameTransform = Field(canvas);
    game.paoPaoPrefab = {"PaoPao", Bubble};
    game.paoPaoEffPrefab = {"PaoPaoEff", Pop};
}

const RegisterScene kScene("bubble_pop", Scene);

}  // namespace
}  // namespace orvanta::bubble_pop

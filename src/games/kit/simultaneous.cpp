/*
 * Starts a game for both eyes and supplies its sprites, each built by adding a sprite and then its
 * stereo component.
 */
#include "games/kit/simultaneous.h"

namespace orvanta::kit {

void SimultaneousGame::BeginSimultaneous() {
    BeginTraining(canvas);
    UIFrame& frame = *QZController::UI;
    // Everything is switched on first; done later, this would switch the two exceptions below back
    // on.
    frame.SetAllEnables(true);
    frame.EnableGuanKaText = false;
    frame.EnableArrowPad = false;
    frame.CloseTTSParamRect();
    score_.Show();
    AlphaManager::StartDownTime();
}

void SimultaneousGame::ScoreAdd(int points) { score_.Add(points); }

SpriteRenderer& EyeSprite(Node node, Asset<Sprite> sprite, SteroSide side, int order) {
    SpriteRenderer& renderer = AddSprite(node, std::move(sprite), order);
    ForEyes(node, side);
    return renderer;
}

void FaintBackdrop(Node parent, Asset<Sprite> sprite) {
    SpriteRenderer& renderer = WorldBackdrop(parent, std::move(sprite));
    renderer.color.a = 0.55f;
    ForEyes(renderer.node(), SteroSide::Both, SteroLayer::Far).concentration = 0.25f;
}

void ShowBurst(Vec2 at, Asset<Sprite> sprite, SteroSide side, const Asset<AudioClip>& sound) {
    constexpr int kInFront = 50;
    const Node burst = Node::Create("Burst").At(at).SetScale(0.3f);
    EyeSprite(burst, std::move(sprite), side, kInFront);
    // Swelling and fading take 0.75 seconds even if one follows the other, so the node's end after
    // 1 second cuts neither short.
    Tween(burst).Scale(1, 0.25f).With(Ease::OutBack).Fade(0, 0.5f);
    burst.Destroy(1);
    PlayEffect(sound);
}

}  // namespace orvanta::kit

/*
 * Runs the bubble game: a spawning routine lets bubbles out, each moves itself up every frame, and
 * taps or escapes come back to the manager. A tap adds points first and removes the bubble after,
 * and the points may raise the level, which restarts the clock and the spawner. An escape and the
 * clock's end both lead to GameOver, whose flag stops bubbles, taps and spawning alike.
 */
#include "bubble_game.h"

#include "engine/base/log.h"
#include "games/kit/stage_look.h"

namespace orvanta::bubble_pop {

void DPPaoPaoPao::SetUp(const BubbleDraw& draw) {
    node().SetScale(draw.scale);
    speed = draw.speed;
    score = draw.score;
    node().Get<Image>().color = kColors[draw.colour];
}

void DPPaoPaoPao::OnFrame() {
    if (!manager || manager->gameOver()) return;
    // A drawn speed of 1 gives 0.4 world units a second, whatever the frame rate.
    node().MoveBy(node().up() * (speed * kSpeedFactor * Time::delta()));
    if (node().anchoredPosition().y > SpawnDraw::kTop) manager->GameOver();
}

void DPPaoGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bgmAudioSource->Stop(); });
    StartGame();
}

void DPPaoGameManager::StartGame() {
    play_.TrainingClock(true);
    gameOver_ = false;
    bgmAudioSource->Play();
    level_ = 1;
    plan_ = {};
    IsChangeLevelByScore();
}

void DPPaoGameManager::IsChangeLevelByScore() {
    // Without this the old level's routine would go on beside the new one and bubbles would come
    // twice as often.
    spawner_.Stop();
    play_.SetLevel(level_);
    play_.SetTarget(plan_.targetScore());
    // The first step of the countdown comes at once, so the level's time shows one second less.
    play_.RunClock(plan_.seconds() - 1, [this] { GameOver(); });
    spawner_ = Start(Spawn());
}

Routine DPPaoGameManager::Spawn() {
    while (!gameOver_) {
        const SpawnDraw spawn = SpawnDraw::Of(Random());
        const Node bubble = Node::Instantiate(paoPaoPrefab, gameTransform);
        bubble.At(spawn.x, SpawnDraw::kBottom, SpawnDraw::kDepth);
        // Each bubble to one eye in simultaneous vision, and at a depth of its own in stereopsis.
        kit::ForStage(bubble, QZController::GenerateSteroSide(), QZController::GenerateSteroOffset());
        auto& pao = bubble.Get<DPPaoPaoPao>();
        pao.manager = *this;
        pao.SetUp(BubbleDraw::Of(level_, Random()));
        bubble.Get<Button>().onClick.Add([this, &pao] { OnClickPaoPao(pao); });
        paopaoList_.push_back(bubble);
        co_await Seconds(spawn.wait);
    }
}

void DPPaoGameManager::OnClickPaoPao(DPPaoPaoPao& bubble) {
    if (gameOver_) return;
    // The score comes first, as it needs the place and scale of a node that the next line
    // destroys.
    AddScore(bubble.node().position(), bubble.score, bubble.node().localScale());
    DesPaoPao(bubble.node());
}

void DPPaoGameManager::AddScore(Vec3 position, int points, Vec3 scale) {
    kit::PlayEffect("sfx/pop");
    play_.AddScore(points);
    kit::Play::KeepBest(kBestKey, play_.score());
    Log::Warning(fmt::format("{} >= {}", play_.score(), plan_.targetScore()));
    // The score runs on between levels: 98 and a pop of 2 meet level 1's 100, and level 2 then
    // asks for 200 in all.
    if (play_.score() >= plan_.targetScore()) {
        Log::Warning("score >= curTargetScore");
        ++level_;
        ++plan_.levelHard;
        IsChangeLevelByScore();
    }
    const Node effect = Node::Instantiate(paoPaoEffPrefab, gameTransform);
    const Vec3 size = scale * kEffectScale;
    effect.SetPosition(position).SetScale(size);
    Tween(effect).Scale(size * kEffectGrowth, kEffectSeconds / 2);
    Tween(effect.Find("Burst")).Fade(0, kEffectSeconds / 2);
    effect.Destroy(kEffectSeconds);
}

void DPPaoGameManager::DesPaoPao(Node bubble) {
    if (const auto found = std::ranges::find(paopaoList_, bubble); found != paopaoList_.end()) {
        paopaoList_.erase(found);
        bubble.Destroy();
    }
    // An ordinary pop ends here; once the game is over, the rest of the bubbles go too.
    if (!gameOver_) return;
    for (const Node& left : paopaoList_) left.Destroy();
    paopaoList_.clear();
}

void DPPaoGameManager::GameOver() {
    // The flag must be set before DesPaoPao, which clears the field only when it is. A second
    // call, as from the clock after an escape, does nothing.
    if (std::exchange(gameOver_, true)) return;
    DesPaoPao({});
    spawner_.Stop();
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

}  // namespace orvanta::bubble_pop

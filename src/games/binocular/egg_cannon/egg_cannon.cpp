/*
 * Runs the levels: it shows as many eggs as the level's number, counts the shells down and ends
 * the game as a loss when they run out. The cannon calls ReducePaodan for each shot, and the
 * shells call BreakEgg for each hit. Breaking the last visible egg starts a routine that brings on
 * the next level behind a black panel.
 */
#include "egg_cannon.h"

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"

namespace orvanta::tss_001 {
namespace {

constexpr int kPointsPerEgg = 5;
constexpr float kEndDelay = 2;
constexpr float kNarrowAspect = 1.6f;
/// 1 while the cannon may fire.
constexpr char kGateKey[] = "tss_001_gameover";

}  // namespace

bool Tss_001_MainControl::MayFire() { return Preferences::GetInt(kGateKey) != 0; }

void Tss_001_MainControl::OnStarted() {
    BeginSimultaneous();
    QZController::UI->EnableTimeText = false;
    SteroController::CurrentCamera->node().SetPosition(Vec3{0, 1, -10});
    if (Screen::aspect() < kNarrowAspect) FitNarrowScreen();
    // The gate is kept in the preferences and is 0 after a lost game, so each start has to open it
    // again.
    Preferences::SetInt(kGateKey, 1);
    SetShells(kShellsPerLevel);
    ToShowMerroy();
}

void Tss_001_MainControl::FitNarrowScreen() const {
    SteroController::SetOrthographicSize(6);
    Paotong1.At(-3.86f, -4.12f);
    Paotong2.At(-4.1f, -4.18f);
    ballGroup.At(0.36f, 0.36f);
    RoleTrans.At(4.5f, -4.14f);
}

void Tss_001_MainControl::SetShells(int count) {
    shells_ = count;
    paodanText->text = std::to_string(count);
}

void Tss_001_MainControl::ToShowMerroy() const {
    FrameActions::SetGuanKaText(std::to_string(level_));
    std::vector<Node> eggs = ballGroup.children();
    Random().Shuffle(eggs);
    // With the slots shuffled, the first level_ of them are a random choice: level 3 shows three
    // eggs. Past the number of slots, all are shown.
    for (int i = 0; i < std::ssize(eggs); ++i) eggs[i].SetActive(i < level_);
}

void Tss_001_MainControl::ReducePaodan() {
    SetShells(shells_ - 1);
    if (shells_ > 0) return;
    Preferences::SetInt(kGateKey, 0);
    // The level's shells are gone before its eggs.
    After(kEndDelay, [] { FrameActions::OpenGameoverPanel(Outcome::Lost); });
}

void Tss_001_MainControl::BreakEgg(Node egg) {
    ScoreAdd(kPointsPerEgg);
    AlphaManager::Up();
    // The egg must be hidden before CheckNextGame, which looks for eggs that are still active.
    kit::ShowBurst(egg.Hide().position(), "emoji/hatching-chick", SteroSide::Both, "sfx/pop");
    CheckNextGame();
}

void Tss_001_MainControl::CheckNextGame() {
    if (std::ranges::any_of(ballGroup.children(), &Node::activeSelf)) return;
    Start(NextGame());
    // The shells are refilled at once, while the new eggs appear three seconds later.
    SetShells(kShellsPerLevel);
}

Routine Tss_001_MainControl::NextGame() {
    co_await Seconds(1);
    kit::PlayEffect("sfx/level_up");
    blackPannel.Show();
    co_await Seconds(2);
    // The level changes while the black panel covers the eggs, so the player doesn't see them
    // being swapped.
    ++level_;
    ToShowMerroy();
    blackPannel.Hide();
}

}  // namespace orvanta::tss_001

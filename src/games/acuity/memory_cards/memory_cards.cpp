/*
 * Runs the memory game over three boards with one running score. Deal lays out a board and
 * restarts the clock; Press turns cards up and passes every second one with its partner to Judge.
 * A pair scores at once, while the verdict waits for a look at the cards. A new deal may come
 * during that wait, so Judge checks that its cards still exist.
 */
#include "memory_cards.h"

#include "games/kit/biased_shuffle.h"
#include "games/kit/cell_layout.h"
#include "games/kit/feedback.h"
#include "games/kit/press.h"

namespace orvanta::memory_cards {
namespace {

struct Level {
    int columns, rows;
    /// The score that opens the next level, or wins the last.
    int goal;
};
// The goals are running totals at 10 points a pair: 6 pairs make 60, 8 more 140 and 12 more 260.
// Each board needs an even number of cards and at most 12 pairs, one for each face.
constexpr Level kLevels[] = {{4, 3, 60}, {4, 4, 140}, {6, 4, 260}};
constexpr int kLastLevel = std::size(kLevels) - 1;
constexpr const char* kFaces[] = {"cat-face", "frog", "penguin",  "rabbit-face", "octopus",  "lion",
                                  "panda",    "owl",  "pig-face", "turtle",      "dog-face", "monkey-face"};

constexpr int kSecondsPerLevel = 180, kPointsPerPair = 10, kSecondsPerBonusPoint = 3;
// A wrong pair is looked at for 0.7 seconds and turns back in 0.24, so it is down again before the
// next press counts after 1 second.
constexpr float kPressSeconds = 1, kLookSeconds = 0.7f, kDealSeconds = 0.2f, kWinSeconds = 1.5f;
// Cards of 180 x 200 leave gaps of 22 and 10. Six columns and four rows take 1190 x 830, within
// the table's 1280 x 880.
const Vec2 kSpacing{202, 210};

}  // namespace

void MemoryCards::OnStarted() {
    Begin(kSecondsPerLevel);
    Deal();
}

void MemoryCards::Deal() {
    const Level& level = kLevels[level_];
    const int count = level.columns * level.rows;
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(i / 2);
    kit::BiasedShuffle(ids, Random());
    const auto cells = kit::CellLayout::Centred({level.columns, level.rows}, kSpacing);
    for (int i = 0; i < count; ++i) AddCard(ids[i], cells.PositionOf({i % level.columns, i / level.columns}));

    pairsLeft_ = count / 2;
    dealing_ = false;
    RestHand();
    SetClock(kSecondsPerLevel);
    FrameActions::SetGuanKaText(std::to_string(level_ + 1));
    for (int i = 0; i <= kLastLevel; ++i) markers[i].SetActive(i == level_);
    OfferNextLevel();
}

void MemoryCards::AddCard(int id, Vec2 position) {
    Image& back = widgets::Picture(table, "Card", "card_back", {position.x, position.y, 180, 200});
    auto& card = back.node().Add<Card>();
    card.id = id;
    card.face = widgets::Box(back.node(), "Face", {0, 4, 174, 186}, palette::kWhite).node().Hide();
    widgets::Picture(card.face, "Animal", fmt::format("emoji/{}", kFaces[id]), {0, 0, 140, 140});
    kit::OnPress(back, [this, &card] { Press(card); });
}

void MemoryCards::RestHand() { nextPressAt_ = Time::elapsed() + kPressSeconds; }

void MemoryCards::Press(Card& card) {
    if (won_ || Time::elapsed() < nextPressAt_) return;
    // A press on an open card also starts the wait anew, but one made during the wait doesn't
    // lengthen it.
    RestHand();
    if (card.faceUp()) return;
    card.Turn(true);
    kit::PlayEffect("sfx/flip");
    // Judge gets the first card and `open_` is emptied in one go, so the next press begins a new
    // pair.
    if (open_)
        Start(Judge(std::exchange(open_, {}), card));
    else
        open_ = card;
}

Routine MemoryCards::Judge(Ref<Card> first, Ref<Card> second) {
    const bool isPair = first->id == second->id;
    if (isPair) {
        --pairsLeft_;
        // Scored before the wait, so a new deal in the meantime can't take the points away.
        ScoreAdd();
    }
    co_await Seconds(kLookSeconds);
    if (!first) co_return;  // dealt again meanwhile
    if (isPair) {
        kit::ShowVerdict(second->node(), true);
        if (pairsLeft_ == 0) kit::PlayEffect("sfx/level_up");
    } else {
        kit::PlayEffect("sfx/wrong");
        first->Turn(false);
        second->Turn(false);
    }
}

void MemoryCards::ScoreAdd() {
    AddScore(kPointsPerPair);
    OfferNextLevel();
    if (score() < kLevels[kLastLevel].goal) return;
    // Set before the delayed end, so that no press or new deal gets in between. The clock stops
    // first, then the rest is paid out: 90 seconds left add 30 points.
    won_ = true;
    StopClock();
    AddScore(secondsLeft() / kSecondsPerBonusPoint);
    After(kWinSeconds, [this] { End(Outcome::Won, "sfx/win"); });
}

void MemoryCards::OfferNextLevel() { btnNextLv.SetActive(level_ < kLastLevel && score() >= kLevels[level_].goal); }

void MemoryCards::GoLv() {
    if (dealing_ || won_) return;
    ++level_;
    btnNextLv.Hide();
    // `dealing_` must still be false here, or the call would return without dealing the new level.
    OnReplayLevelClick();
}

void MemoryCards::OnReplayLevelClick() {
    if (dealing_ || won_) return;
    // Holds until Deal has run; a second click would otherwise queue another Deal and lay two
    // boards on the table.
    dealing_ = true;
    table.DestroyChildren();
    After(kDealSeconds, [this] { Deal(); });
}

}  // namespace orvanta::memory_cards

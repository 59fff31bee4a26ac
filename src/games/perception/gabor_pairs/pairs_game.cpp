#include "pairs_game.h"

#include "games/kit/feedback.h"

namespace orvanta::gabor_pairs {
namespace {

struct Level {
    int rows, columns;
    float contrast;

    int cards() const { return rows * columns; }
};

constexpr Level kLevels[] = {{3, 4, 0.5f},  {4, 4, 0.45f}, {4, 5, 0.4f},  {5, 6, 0.35f}, {6, 6, 0.3f},
                             {6, 7, 0.25f}, {7, 8, 0.2f},  {8, 8, 0.15f}, {8, 9, 0.1f}};
constexpr int kFirstSeconds = 60, kMoreSecondsPerLevel = 30;
constexpr float kGridHeight = 850, kCardShare = 0.93f, kTableRim = 14;
/// Stripes look the same again after this many degrees.
constexpr int kHalfTurn = 180;

}  // namespace

void GaborZXTManager::OnStarted() {
    SetAllEnables(true);
    EnableScoreText = EnableGuanKaText = false;
    Init();
    kit::BeginTraining(canvas);
    // The 0 shows for its whole second.
    countdown->onEnd.Add([this] { After(1, [this] { GameOver(false); }); });
    StartGame();
}

void GaborZXTManager::StartGame() {
    QZController::StartTime();
    bgmAudioSource->Play();
    countdown->Run(kFirstSeconds + curGameLevel_ * kMoreSecondsPerLevel);
    LayOutCards();
    DealPairs();
}

void GaborZXTManager::LayOutCards() {
    const Level& level = kLevels[curGameLevel_];
    for (int index = std::ssize(cards_); index < level.cards(); ++index) {
        const Node card = Node::Instantiate({"Card", GaborImageGenerator::Build}, tableTrans);
        card.Get<Button>().onClick.Add([this, index] { OnClickItem(index); });
        cards_.emplace_back(card.Get<GaborImageGenerator>());
    }
    const Vec2 grid{level.columns, level.rows};
    const float pitch = kGridHeight / grid.y;
    tableTrans.Size(grid * pitch + kTableRim);
    for (int index = 0; index < std::ssize(cards_); ++index) {
        const Vec2 at = (Vec2{index % level.columns, index / level.columns} - (grid - 1.f) / 2.f) * pitch;
        cards_[index]->node().At(at.x, -at.y).Size(Vec2{pitch * kCardShare}).SetActive(index < level.cards());
        cards_[index]->ResetState();
    }
}

// The pairs' angles lie as far apart as they can, from a random start, so that no two pairs look alike.
void GaborZXTManager::DealPairs() {
    const Level& level = kLevels[curGameLevel_];
    const int pairs = pairsLeft_ = level.cards() / 2;
    const int firstAngle = Random().Range(0, kHalfTurn);
    std::vector dealt(cards_.begin(), cards_.begin() + level.cards());
    Random().Shuffle(dealt);
    for (int i = 0; i < level.cards(); ++i) {
        GaborImageGenerator& card = *dealt[i];
        card.Index = i / 2;
        card.Angle = static_cast<float>((firstAngle + card.Index * kHalfTurn / pairs) % kHalfTurn);
        card.E = level.contrast;
    }
}

void GaborZXTManager::OnClickItem(int index) {
    GaborImageGenerator& card = *cards_[index];
    if (!selected_) {
        selected_ = index;
        return card.SetSelect(true);
    }
    GaborImageGenerator& first = *cards_[*std::exchange(selected_, std::nullopt)];
    first.SetSelect(false);
    if (&first == &card) return;
    if (first.Index != card.Index) return kit::ShowVerdict(card.node(), false);

    first.SetDuiHao();
    card.SetDuiHao();
    kit::PlayEffect("sfx/correct");
    score_.Add(1);
    if (--pairsLeft_ == 0) GameOver(true);
}

void GaborZXTManager::GameOver(bool isWin) {
    bgmAudioSource->Stop();
    countdown->Stop();
    CancelCalls();
    if (!isWin) return OpenGameoverPanel();

    curGameLevel_ = (curGameLevel_ + 1) % std::ssize(kLevels);
    const bool finished = curGameLevel_ == 0;
    OpenLevelCompletePanel([this] { StartGame(); }, finished ? "再玩一次" : "下一关",
                           finished ? "恭喜通关" : "恭喜你，进入下一关！", true);
}

}  // namespace orvanta::gabor_pairs

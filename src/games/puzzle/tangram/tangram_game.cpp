#include "tangram_game.h"

#include "engine/base/log.h"
#include "games/kit/stage_look.h"
#include "treatment/treat_manager.h"

namespace orvanta::tangram {
namespace {

/// What the stage hands to the eye copies of pieces, places and the card's picture in simultaneous vision.
constexpr float kConcentration = 0.1f;

TreatmentType Stage() { return TreatmentType{TreatManager::currentStage}; }

/// Objects in turn for the left and the right eye in simultaneous vision; each at a depth of its own in stereopsis.
void ForStageInTurn(Node node, int index, SteroSide even, SteroSide odd, SteroLayer layer) {
    const float offset = Stage() == TreatmentType::Stereopsis ? QZController::GenerateSteroOffset() : 0;
    kit::ForStage(node, index % 2 == 0 ? even : odd, offset, layer).concentration = kConcentration;
}

Figure ReadFigure(kit::LevelRow& row) {
    // A figure of the seven pieces, which hang together, spans no more than this from the lattice's origin; a shape
    // has at most eight turns, and `FaultOf` checks each shape's own.
    constexpr int kFarthest = 8, kMostTurns = 8;
    Figure figure{row.Word(), row.Word(), {}};
    for (Placement& piece : figure.pieces) {
        piece.at.x = row.Int(-kFarthest, kFarthest);
        piece.at.y = row.Int(-kFarthest, kFarthest);
        piece.turn = row.Int(0, kMostTurns - 1);
    }
    if (const auto fault = FaultOf(figure)) row.Fail(*fault);
    return figure;
}

}  // namespace

/// The figures come round again; four times those shipped.
const kit::LevelFile<Figure> kFigures("tangram", "levels/figures", ReadFigure, {.most = 28});

void CheckCardPictures(const std::vector<Figure>& figures) {
    kit::CheckPictures(
        kFigures.asset(), figures,
        +[](const Figure& figure) { return std::vector<std::string>{"emoji/" + figure.emoji}; });
}

void TangramSloicingDramItem::OnCreated() {
    // Its place is the one at its own position among the places.
    checkTransform = node().parent().parent().ChildAt(0).ChildAt(node().siblingIndex());
    node().Get<Image>().raycastTarget = false;
    onPlaced.Add([this] {
        node().Get<Image>().raycastTarget = false;
        if (rightCallBack_) rightCallBack_(true);
    });
    onRefused.Add([this] {
        if (rightCallBack_) rightCallBack_(false);
    });
}

void TangramSloicingDramItem::Init(std::function<void(bool)> rightCallBack) {
    SendBack(initiaPos);
    rightCallBack_ = std::move(rightCallBack);
    node().Get<Image>().raycastTarget = true;
}

TangramSloicingDramItem& TangramSplicingManager::Piece(int index) const {
    // A piece in the hand comes before its siblings, so it is found by its name.
    return levelObj().ChildAt(1).Find(fmt::format("Piece{}", index)).Get<TangramSloicingDramItem>();
}

void TangramSplicingManager::OnStarted() {
    currentLevel_ = 0;
    QZController::treat2d = 1;
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { music->Stop(); });
    play_.SetScore(0);
    InitLevel();
}

void TangramSplicingManager::InitLevel() {
    if (currentLevel_ >= static_cast<int>(levelObjs.size())) currentLevel_ = 0;
    for (const Node level : levelObjs) level.Hide();
    successCount_ = 0;
    levelText->text = Tr("第{0}关", currentLevel_ + 1);
    play_.SetLevel(currentLevel_ + 1);
    start_ = true;
    play_.RunClock(kLevelSeconds, [this] {
        Log::Info("Fail");
        ShowResultPanel(false);
    });
    const Node level = levelObj().Show();
    const Node pieces = level.ChildAt(1), outlines = level.ChildAt(0), card = level.ChildAt(2);
    for (int i = 0; i < pieces.childCount(); ++i) {
        Piece(i).Init([this](bool result) { DragEnd(result); });
        ForStageInTurn(Piece(i).node(), i, SteroSide::Left, SteroSide::Right, SteroLayer::Near);
    }
    for (int k = 0; k < outlines.childCount(); ++k)
        ForStageInTurn(outlines.ChildAt(k), k, SteroSide::Left, SteroSide::Right, SteroLayer::Default);
    // The card is the left eye's, its picture the right eye's.
    ForStageInTurn(card, 0, SteroSide::Left, SteroSide::Left, SteroLayer::Default);
    ForStageInTurn(card.ChildAt(0), 1, SteroSide::Right, SteroSide::Right, SteroLayer::Near);
    music->Play();
}

void TangramSplicingManager::DragEnd(bool result) {
    if (!result) return;
    if (++successCount_ == kPieces) ShowResultPanel(true);
}

void TangramSplicingManager::ShowResultPanel(bool won) {
    start_ = false;
    if (!won) {
        kit::Play::KeepBest(kTopScoreKey, play_.score());
        return play_.GameOver(kit::Outcome::Lost, "游戏结束");
    }
    play_.AddScore(WinBonus(play_.secondsLeft()));
    const int best = kit::Play::KeepBest(kTopScoreKey, play_.score());
    const int done = currentLevel_ + 1;
    ++currentLevel_;
    play_.LevelWon([this] { InitLevel(); }, "闯下一关",
                   Tr("第{0}关，恭喜闯关成功!\n分数:{1} 最高分:{2}", done, play_.score(), best));
}

}  // namespace orvanta::tangram

#include "tile_swap_game.h"

#include "engine/base/log.h"
#include "games/kit/feedback.h"
#include "games/kit/stage_look.h"
#include "treatment/treat_manager.h"

namespace orvanta::tile_swap {
namespace {

constexpr int kStudySeconds = 10;
constexpr float kWinSeconds = 2;
constexpr std::string_view kTimeCall = "time";
/// Where the message box stands: higher on a 4:3 screen.
constexpr float kHintHeight = 60, kHintHeightOn43 = 130;
constexpr int kAspect43 = 2;

TreatmentType Stage() { return TreatmentType{TreatManager::currentStage}; }

/// A piece of a picture: a part of its sprite, with a name of its own.
std::shared_ptr<Sprite> Cut(const Sprite& whole, int side, int index, std::string name) {
    auto part = std::make_shared<Sprite>(whole);
    part->name = std::move(name);
    part->rect.size /= static_cast<float>(side);
    // Rows count from the top of the picture, texture rows from its bottom.
    part->rect.min += part->rect.size * Vec2{index % side, side - 1 - index / side};
    return part;
}

}  // namespace

std::string PieceName(int picture, int index) { return fmt::format("picture_{}/{}", picture, index); }

void TileSwapPuzzle::OnStarted() {
    level_ = 1;
    play_.Begin(node(), canvas);
    if (Stage() == TreatmentType::SimultaneousVision) {
        // Two eye colours without the contrast trainer's ground, so that the pieces keep their pictures.
        SteroController::steroType = 1;
        BG.Hide();
        SteroController::ApplyChange();
    }
    StartGame();
    play_.Show(kit::Slot::Time, "0");
    hintObj.At(0, QZController::ScreenEx() == kAspect43 ? kHintHeightOn43 : kHintHeight);
}

void TileSwapPuzzle::StartGame() {
    // A round begun over another, from a template button, leaves no second countdown or clock behind.
    StopRoutines();
    CancelCalls(kTimeCall);
    kit::PlayEffect("click");
    bgmAudio->Play();
    InitShow();
    hintObj.Show();
    isStart_ = false;
    curTime_ = 0;
    Start(InvokeStart());
    Every(
        kStudySeconds, 1, [this] { UpdateTime(); }, std::string(kTimeCall));
}

void TileSwapPuzzle::InitShow() {
    const int side = SideOf(level_);
    picture_ = Random().Range(0, kPicturesPerSide) + kPicturesPerSide * (level_ - 1);
    for (int i = 0; i < moBanTrans.childCount(); ++i) moBanTrans.ChildAt(i).SetActive(i == picture_);
    // Each board lies in its frame.
    for (int i = 0; i < kLevels; ++i) tableTrans[i].parent().SetActive(i == level_ - 1);
    tiles_ = Tiles::Whole(side);
    selection_ = {};
    ShowTiles();

    const bool stereopsis = Stage() == TreatmentType::Stereopsis;
    const Node table = tableTrans[level_ - 1];
    for (int i = 0; i < tiles_.count(); ++i) {
        const Node piece = table.ChildAt(i);
        auto& button = piece.Get<Button>();
        button.onClick.Clear();
        button.onClick.Add([this, i] { OnClickEvent(i); });
        // Neighbours alternate between the eyes in simultaneous vision, and each has a depth of its own in
        // stereopsis.
        kit::ForStage(piece, i % 2 == 0 ? SteroSide::Left : SteroSide::Right,
                      stereopsis ? QZController::GenerateSteroOffset() : 0);
    }
}

void TileSwapPuzzle::ShowTiles() {
    const Node table = tableTrans[level_ - 1];
    const Sprite& whole = *moBanTrans.ChildAt(picture_).Get<Image>().sprite;
    for (int i = 0; i < tiles_.count(); ++i) {
        const int piece = tiles_.shown[i];
        table.ChildAt(i).Get<Image>().sprite = Cut(whole, tiles_.side, piece, PieceName(picture_, piece));
    }
}

Routine TileSwapPuzzle::InvokeStart() {
    for (int k = kStudySeconds; k >= 1; --k) {
        hinText->text = Tr("请仔细观察图片，顺序将在{0}秒后打乱", k);
        kit::PlayEffect("sfx/tick");
        co_await Seconds(1);
    }
    hintObj.Hide();
    isStart_ = true;
    tiles_ = Tiles::Shuffled(tiles_.side, Random());
    ShowTiles();
}

void TileSwapPuzzle::StartNextLevelGame() {
    level_ = level_ % kLevels + 1;
    StartGame();
}

void TileSwapPuzzle::ReStartGame() {
    // The replay loads the game afresh once the record is up; until then this round goes on.
    play_.Replay();
    Log::Info("再来一局");
    kit::PlayEffect("click");
    StartGame();
}

void TileSwapPuzzle::StopGame() {
    isStart_ = false;
    bgmAudio->Stop();
}

void TileSwapPuzzle::UpdateTime() {
    play_.Show(kit::Slot::Time, std::to_string(curTime_));
    ++curTime_;
}

void TileSwapPuzzle::OnClickEvent(int position) {
    if (!isStart_) return;
    const Node marker = selectImgArr[level_ - 1];
    const Selection::Outcome outcome = selection_.Click(tiles_, position);
    kit::PlayEffect("click");
    if (outcome == Selection::Outcome::Swapped) {
        ShowTiles();
        kit::Pulse(PieceAt(position));
    }
    if (outcome == Selection::Outcome::NotNeighbours) kit::Wag(PieceAt(position));
    if (selection_.picked.size() == 1) {
        marker.SetParent(PieceAt(selection_.picked[0]), Keep::Local);
        marker.At(0, 0).Show();
    } else {
        marker.Hide();
    }
    if (!tiles_.Solved()) return;
    isStart_ = false;
    hinText->text = Tr("图片顺序调整正确，恭喜过关！");
    hintObj.Show();
    kit::PlayEffect("sfx/win");
    After(kWinSeconds, [this] { GameOver(); });
}

void TileSwapPuzzle::GameOver() {
    isStart_ = false;
    CancelCalls(kTimeCall);
    const int seconds = curTime_;
    play_.AddScore(LevelScore(level_, seconds));
    curTime_ = 0;
    play_.Show(kit::Slot::Time, "0");
    Log::Info("胜利");
    hintObj.Hide();
    bgmAudio->Stop();
    const char* message = level_ < kLevels ? "恭喜过关！\n 本次得分：{0}" : "恭喜通关！\n 本次得分：{0}";
    play_.LevelWon([this] { StartNextLevelGame(); }, "下一关", Tr(message, play_.score()));
    selectImgArr[level_ - 1].Hide();
}

}  // namespace orvanta::tile_swap

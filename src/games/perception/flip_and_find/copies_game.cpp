#include "copies_game.h"

#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"
#include "games/kit/stage_look.h"

namespace orvanta::flip_and_find {
namespace {

/// Cells on the drop area line up in rows of three, a little smaller than on the board.
constexpr float kPlacedSize = 112, kPlacedPitch = 128;
constexpr int kPlacedColumns = 3;
/// A press that moves further than this, in screen pixels, is a drag and no tap.
constexpr float kDragSlop = 12;
constexpr float kBoardRim = 30;
constexpr float kFreeAfterSeconds = 1, kWinAfterSeconds = 0.2f;

Vec2 PlacedAt(int count) {
    return {(count % kPlacedColumns - 1) * kPlacedPitch, -(count / kPlacedColumns) * kPlacedPitch};
}

void RefreshRect(Node node) {
    if (Stero2D* stereo = node.TryGet<Stero2D>()) stereo->UpdateRect();
}

}  // namespace

void ZLYDragAndDrop::Build(Node cell) {
    // Only takes the presses: the cover and the card are drawn, each by its eye copies.
    cell.Size(132, 132).Add<Image>(nullptr, colors::kClear);
    auto& self = cell.Add<ZLYDragAndDrop>();
    self.cover = widgets::Picture(cell, "Cover", "cover", {}).node().Stretch();
    self.picture = widgets::Picture(cell, "Picture", "card_red-apple", {}).node().Stretch();
    self.cover.Get<Image>().raycastTarget = false;
    self.picture.Get<Image>().raycastTarget = false;
    self.SetInitStatus();
}

void ZLYDragAndDrop::SetInitStatus() {
    isMoved = false;
    OnValueChanged(false);
}

void ZLYDragAndDrop::ResetStartStatus(int target) {
    targetPicture = target;
    isMoved = false;
    startV3 = node().anchoredPosition();
    // A card turned in the first second is covered again as play begins.
    OnValueChanged(false);
}

void ZLYDragAndDrop::OnValueChanged(bool isOn) {
    cover.SetActive(!isOn);
    picture.SetActive(isOn);
    if (Stero2D* stereo = cover.TryGet<Stero2D>()) {
        stereo->steroLayer = isOn ? SteroLayer::Near : SteroLayer::Default;
        stereo->UpdateLayer();
    }
    RefreshRect(cover);
    RefreshRect(picture);
}

void ZLYDragAndDrop::OnPointerDown(const PointerEvent& event) { game->Pressed(*this, event.position); }
void ZLYDragAndDrop::OnPointerUp(const PointerEvent& event) { game->Released(event.position); }
void ZLYDragAndDrop::OnPointerClick(const PointerEvent&) { game->Clicked(*this); }

void Droppable::OnPointerUp(const PointerEvent& event) { game->Released(event.position); }

void ZhaoLvYuan::OnStarted() {
    for (Node cell : tableTrans.children())
        if (auto* found = cell.TryGet<ZLYDragAndDrop>()) {
            found->game = *this;
            cells_.emplace_back(*found);
        }
    dropArea.Get<Droppable>().game = *this;
    play_.Begin(node(), canvas);
    play_.AddToLeftTop(targetImage->node().parent());
    // The board and the basket lie under the cards, which are drawn by their eye copies: so are they, for both eyes
    // and at the depth of the screen.
    for (Node flat : {tableTrans, dropArea, dropArea.Find("Hint"), dropArea.Find("Basket")})
        kit::ForStage(flat, SteroSide::Both, 0);
    play_.onOver.Add([this] {
        isGameOver_ = true;
        bgmAudioSource->Stop();
    });
    StartGame();
}

void ZhaoLvYuan::OnFrame() {
    if (!grip_) return;
    const Vec2 pointer = Input().pointer();
    grip_->Follow(pointer);
    if (glm::length(pointer - pressedAt_) > kDragSlop) dragged_ = true;
}

void ZhaoLvYuan::StartGame() {
    findTargetList_.clear();
    grip_.reset();
    bgmAudioSource->Play();
    kit::PlayEffect("sfx/start");
    level_ = progress_.Start();
    deal_ = Deal::Of(level_.size, static_cast<int>(sprites.size()), Random());
    targetText->text = "x" + std::to_string(level_.size);
    targetImage->sprite = "emoji/" + sprites[deal_.target];
    tableTrans.Size(Vec2{level_.extent() + kBoardRim});

    for (int place = 0; place < std::ssize(cells_); ++place) {
        ZLYDragAndDrop& cell = *cells_[place];
        const bool shown = place < level_.cells();
        cell.node().SetParent(tableTrans, Keep::Local).SetActive(shown);
        if (!shown) continue;
        cell.pictureIndex = deal_.pictureAt[place];
        cell.picture.Get<Image>().sprite = "card_" + sprites[cell.pictureIndex];
        cell.node().SetScale(1).Size(Vec2{level_.cellSize()}).At(level_.PlaceOf(place));
        cell.targetPicture = -1;
        cell.SetInitStatus();
    }
    ShowStereo();

    // The first second shows one less at once: a 30 s level starts at 29, and ends as 0 shows.
    play_.RunClock(level_.seconds - 1, kit::Countdown::Steps::Frames, kit::Play::ClockEnd::Zero, kit::Outcome::Lost);
    CancelCalls("free");
    After(
        kFreeAfterSeconds, [this] { GridLayoutGroupFalse(); }, "free");
}

void ZhaoLvYuan::ShowStereo() {
    // Disparities are drawn only where the stage uses them; the first of the cycle is passed over.
    const bool stereopsis = TreatmentType{TreatManager::currentStage} == TreatmentType::Stereopsis;
    if (stereopsis) QZController::GenerateSteroOffset();
    for (int place = 0; place < level_.cells(); ++place) {
        ZLYDragAndDrop& cell = *cells_[place];
        // The whole card shows to the cell's eye, at the cell's depth.
        const SteroSide side = QZController::GenerateSteroSide();
        const float depth = stereopsis ? QZController::GenerateSteroOffset() : 0;
        for (Node part : {cell.cover, cell.picture}) {
            Stero2D& stereo = kit::ForStage(part, side, depth);
            stereo.UpdateSprite();
            stereo.UpdateRect();
            stereo.UpdateLayer();
        }
    }
}

void ZhaoLvYuan::GridLayoutGroupFalse() {
    isGameOver_ = play_.over();
    for (int place = 0; place < level_.cells(); ++place) cells_[place]->ResetStartStatus(deal_.target);
}

ZLYDragAndDrop* ZhaoLvYuan::selected() const {
    for (const Ref<ZLYDragAndDrop>& cell : cells_)
        if (cell->node().active() && cell->uncovered() && !cell->isMoved) return cell.get();
    return nullptr;
}

void ZhaoLvYuan::Pressed(ZLYDragAndDrop& cell, Vec2 screenPoint) {
    pressedAt_ = screenPoint;
    dragged_ = false;
    if (isGameOver_ || cell.isMoved || selected() != &cell) return;
    grip_ = kit::Grip::Take(cell.node(), screenPoint);
}

void ZhaoLvYuan::Released(Vec2 screenPoint) {
    const std::optional<kit::Grip> grip = std::exchange(grip_, {});
    ZLYDragAndDrop* cell = selected();
    if (!cell || isGameOver_) {
        if (grip) grip->item().At(grip->home());
        return;
    }
    const bool onDropArea = ContainsScreenPoint(dropArea, screenPoint);
    if (onDropArea && cell->showsTarget()) {
        cell->isMoved = true;
        cell->node().SetParent(placedRow, Keep::Local).Size(Vec2{kPlacedSize}).At(PlacedAt(placed()));
        kit::PlayEffect("sfx/correct");
        kit::Pulse(cell->node());
        return ChangeGameOver(*cell);
    }
    cell->node().At(cell->startV3);
    if (onDropArea) {
        kit::PlayEffect("sfx/wrong");
        kit::Wag(cell->node());
    }
}

void ZhaoLvYuan::Clicked(ZLYDragAndDrop& cell) {
    // The release that ends a drag is no tap.
    if (std::exchange(dragged_, false) || cell.isMoved) return;
    if (cell.uncovered()) return cell.OnValueChanged(false);
    if (ZLYDragAndDrop* open = selected()) open->OnValueChanged(false);
    cell.OnValueChanged(true);
    kit::PlayEffect("sfx/flip");
}

void ZhaoLvYuan::ChangeGameOver(ZLYDragAndDrop& cell) {
    if (std::ranges::find(findTargetList_, Ref<ZLYDragAndDrop>(cell)) == findTargetList_.end())
        findTargetList_.emplace_back(cell);
    if (placed() == level_.size) After(kWinAfterSeconds, [this] { GameOver(); });
}

void ZhaoLvYuan::GameOver() {
    if (play_.over()) return;
    isGameOver_ = true;
    bgmAudioSource->Stop();
    play_.StopClock();
    const bool round = progress_.lastOfRound();
    play_.LevelWon([this] { StartGame(); }, "下一关", round ? "恭喜通关！" : "恭喜过关！");
    progress_.Won();
}

}  // namespace orvanta::flip_and_find

/*
 * Runs the rounds of the memory game. InitLevel deals a grid and starts a routine that waits
 * through the memorising and the finding time; a tap or a hint meanwhile goes through
 * SelectCharacter. Whichever comes first, a wrong cell, the last right one or the end of the time,
 * calls EndLevel, which stops the routine and hands over to ShowResult. A win leads back to
 * InitLevel from the panel's button, with score and keys carried on.
 */
#include "memory_game.h"

#include "games/kit/feedback.h"

namespace orvanta::picture_memory {
namespace {

constexpr float kMemoriseSeconds = 5, kFindSeconds = 10, kClosingSeconds = 1;

void EmptyBar(Node fill) { fill.Size(0, fill.size().y); }

void RunBar(Node fill, float seconds) { Tween(fill).Size(fill.parent().size(), seconds).With(Ease::Linear); }

}  // namespace

void MemoryTrainingGameManager::OnStarted() {
    levels_ = LoadLevels();
    play_.Begin(node(), canvas);
    InitLevel();
}

// A key is an index into the shuffled list, so it stands for a picture within one level only.
Asset<Sprite> MemoryTrainingGameManager::PictureOf(int key) const {
    if (key == kEmpty) return {};
    return fmt::format("emoji/{}", pictures_[key]);
}

CharacterItem* MemoryTrainingGameManager::NextToFind() const {
    for (const auto& cell : cells_)
        if (cell->canClick && cell->imageIndex == selectKey_) return cell.get();
    return nullptr;
}

void MemoryTrainingGameManager::InitLevel() {
    // Must precede MakeCells, which looks the sprites up in this order.
    Random().Shuffle(pictures_);
    selectKey_ = 0;
    play_.SetLevel(static_cast<int>(currentLevel_) + 1);
    EmptyBar(memoryScheduleObj);
    EmptyBar(gameScheduleObj);
    MakeCells();
    ShowKeys();
    phases_ = Start(StartGame());
}

void MemoryTrainingGameManager::MakeCells() {
    const int side = level().MatrixLength;
    grid.DestroyChildren();
    cells_.clear();
    // More cells get a smaller scale: a side of 2 gives 0.8, a side of 8 gives 0.32.
    grid.SetScale((12 - side) * 0.08f).Size(Vec2{side * CharacterItem::kPitch + 2});

    const float depth = QZController::GenerateSteroOffset();
    for (int index = 0; const int key : level().Deal(Random())) {
        // Centres the grid on its node. With a side of 3, index 0 is column 0, row 0, giving
        // (-152, -152); y is negated below, so the first cell is at the top left.
        const Vec2 at = (Vec2{index % side, index / side} - (side - 1) / 2.f) * CharacterItem::kPitch;
        auto& cell = Node::Instantiate({"Cell", CharacterItem::Build}, grid).At(at.x, -at.y).Get<CharacterItem>();
        cell.Fill(key, PictureOf(key), depth);
        cell.node().Get<Button>().onClick.Add([this, &cell] { SelectCharacter(cell); });
        cells_.emplace_back(cell);
        ++index;
    }
}

void MemoryTrainingGameManager::ShowKeys() {
    keyHintText->text = fmt::format("{}/{}", hintKeyCount_, level().HintConsumeKeyCount);
}

void MemoryTrainingGameManager::ShowPhase(bool finding) {
    finding_ = finding;
    memoriseSign.SetActive(!finding);
    for (Node node : {hintImage->node(), keyHintBtn, gameScheduleObj.parent()}) node.SetActive(finding);
    hintText2->text = Tr(finding ? "请找出与提示板相同的图案" : "请记住下面所有图案出现的位置");
}

Routine MemoryTrainingGameManager::StartGame() {
    ShowPhase(false);
    RunBar(memoryScheduleObj, kMemoriseSeconds);
    co_await Seconds(kMemoriseSeconds);

    ShowPhase(true);
    hintImage->sprite = PictureOf(selectKey_);
    for (const auto& cell : cells_) cell->Cover();
    kit::PlayEffect("sfx/flip");
    RunBar(gameScheduleObj, kFindSeconds);
    co_await Seconds(kFindSeconds);
    EndLevel(false);
}

void MemoryTrainingGameManager::SelectCharacter(CharacterItem& cell) {
    if (!finding_ || !cell.canClick) return;
    const bool right = cell.imageIndex == selectKey_;
    // Opening comes first, because it takes the cell out of what NextToFind looks through.
    cell.Open(right);
    if (!right) return EndLevel(false);

    play_.AddScore(1);
    if (NextToFind()) return;
    // Keys run from 0 to `pictures` - 1 and each was dealt at least once, so the next one always
    // has a cell to find.
    if (++selectKey_ == level().pictures) return EndLevel(true);
    hintImage->sprite = PictureOf(selectKey_);
    kit::Pulse(hintImage->node());
}

void MemoryTrainingGameManager::UseHint() {
    if (!finding_ || hintKeyCount_ < level().HintConsumeKeyCount) return;
    hintKeyCount_ -= level().HintConsumeKeyCount;
    ShowKeys();
    // Not null while finding: the key moves on as soon as its last cell opens. The hint scores
    // like a tap and can win the level.
    SelectCharacter(*NextToFind());
}

void MemoryTrainingGameManager::EndLevel(bool won) {
    // Later taps and hints are refused from here on, so the first verdict stands through the
    // closing wait.
    finding_ = false;
    phases_.Stop();
    Tween::KillAll(gameScheduleObj);
    Start(ShowResult(won, kit::Play::KeepBest("MemoryTraining_TopScore", play_.score())));
}

Routine MemoryTrainingGameManager::ShowResult(bool won, int best) {
    co_await RealSeconds(kClosingSeconds);
    if (!won) co_return play_.GameOver(kit::Outcome::Lost);

    play_.LevelWon([this] { InitLevel(); }, "下一关", Tr("恭喜过关！！\n分数:{} 最高分:{}", play_.score(), best));
    // Moves on before the keys are added, as a level's gift is paid on reaching it. After the last
    // level the index returns to 0.
    currentLevel_ = (currentLevel_ + 1) % levels_.size();
    hintKeyCount_ += level().PassGiveKeyCount;
    ShowKeys();
}

}  // namespace orvanta::picture_memory

#include "piano_game.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "games/kit/feedback.h"
#include "games/kit/level_file.h"
#include "treatment/treat_manager.h"

namespace orvanta::fingertip_piano {
namespace {

constexpr int kLanes = 6;
constexpr int kStimulationStage = 4;

}  // namespace

/// A phrase of the tune, in numbered notation: 1 to 7 the scale from middle C, 8 and 9 the next octave's first two
/// notes, 0 the fifth below. A phrase is sung in a breath: two bars of eight notes at most.
std::string ReadPhrase(kit::LevelRow& row) {
    constexpr size_t kMostNotes = 16;
    std::string phrase;
    while (!row.AtEnd()) {
        const std::string notes = row.Word();
        if (notes.find_first_not_of("0123456789") != std::string::npos) row.Fail("a phrase holds only digits");
        phrase += notes;
        if (phrase.size() > kMostNotes) row.Fail(fmt::format("a phrase holds at most {} notes", kMostNotes));
    }
    return phrase;
}

namespace {

/// The phrases of one tune, played round again; four times those shipped.
const kit::LevelFile<std::string> kTune("fingertip_piano", "levels/melody", ReadPhrase, {.most = 64});

}  // namespace

MainAction* MainAction::instance = nullptr;

void Block::OnStarted() { canvasGroup = node().Get<CanvasGroup>(); }

void Block::OnFixedStep() {
    if (!MainAction::instance) return;
    const MainAction& game = *MainAction::instance;
    node().SetLocalPosition(node().localPosition() -
                            Vec3{0, game.run_.speed * MainAction::kUnitsPerWorldUnit * Time::delta(), 0});
}

void Block::OnLateFrame() {
    if (!MainAction::instance || MainAction::instance->run_.isOver) return;
    MainAction& game = *MainAction::instance;
    // The pivot is the tile's top, so a tile leaves when the last of it has gone.
    if (node().localPosition().y < game.bottom()) {
        if (isClicked || !Run::MissEnds(e_block)) return node().Destroy();
        return game.GameOver();
    }
    if (!isInstanObj && node().localPosition().y <= MainAction::kSpawnHeight) {
        isInstanObj = true;
        game.InstantiaBlock(0);
    }
    if (isClicked && cvgValue > 0) {
        cvgValue = std::max(0.0f, cvgValue - kFadePerSecond * Time::delta());
        canvasGroup->alpha = cvgValue;
    }
}

void Block::OnPointerClick(const PointerEvent&) {
    if (!MainAction::instance || MainAction::instance->run_.isOver) return;
    MainAction& game = *MainAction::instance;
    Log::Info("CliCk");
    if (std::exchange(isClicked, true)) return;
    kit::Pulse(node());
    game.PlayYinJie();
    if (e_block == E_Block::Red) return game.GameOver();
    game.ScoreAdd(game.run_.Tap(e_block));
}

void MainAction::OnStarted() {
    play_.Begin(node(), canvas);
    play_.onOver.Add([this] { bg->Stop(); });
    if (TreatManager::currentStage == kStimulationStage) gameBg.Get<Image>().SetEnabled(false);
    std::string digits;
    for (const std::string& phrase : kTune.Load()) digits += phrase;
    melody_.emplace(digits);
    InstantiaBlock(1);
}

void MainAction::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

Node MainAction::InstantiaBlock(int index) {
    const int lane = Random().Range(0, kLanes);
    const E_Block kind = index != 0 ? E_Block::Black : DrawKind(Random());
    const Node tile = Node::Instantiate(templates[static_cast<int>(kind)], blocks);
    tile.SetPosition(initPoint.ChildAt(lane).position());
    return tile;
}

void MainAction::PlayYinJie() { kit::PlayEffect(fmt::format("note_{}", melody_->Next())); }

void MainAction::ScoreAdd(int points) {
    play_.SetScore(run_.score);
    kit::PlayEffect(points == 1 ? "tap" : "star");
}

void MainAction::GameOver() {
    run_.End();
    kit::PlayEffect("over");
    play_.GameOver(kit::Outcome::Lost, "游戏结束");
}

}  // namespace orvanta::fingertip_piano

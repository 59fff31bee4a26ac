/*
 * Runs a round on two named calls and the blocks' own events: one call counts the seconds and ends
 * the round, the other makes the next sliding block. A tap lets the waiting block go. Its first
 * contact, or its fall out of the scene, leads to `NextItem`, which frees `waiting_`, books the
 * next block and rescales the base. Score, level and clock live in `tower_`; the methods here pass
 * events to it and show what it then holds.
 */
#include "stacking.h"

#include "engine/base/log.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"

namespace orvanta::block_stacking {
namespace {

/// Where a new block starts sliding, in the block parent's space.
const Vec3 kBlockStart{-7, 5.3f, 0.5f};
constexpr float kFirstBlockDelay = 0.1f, kNextBlockDelay = 1, kScaleSeconds = 0.5f;
// The larger need wins: at 16:9 the width asks for 9.6 / 1.78 = 5.4, so 6.5 is used; at 4:3 it
// asks for 9.6 / 1.33 = 7.2, which is used instead.
constexpr float kViewHalfHeight = 6.5f, kViewHalfWidth = 9.6f;
const Vec3 kCameraPlace{0, 1, -10};
constexpr char kCountdown[] = "DaoJiShi", kCreate[] = "CreateItem";
/// The scene's own sounds, found while its bundle is mounted.
constexpr char kTapSound[] = "stack_tap", kLandingSound[] = "stack_land";

}  // namespace

// Motion

void FKDGGMove::OnFrame() {
    if (!isCanMove) return;
    const Vec3 at = node().position();
    node().SetPosition(Vec3{at.x + (movingRight ? speed : -speed) * Time::delta(), at.y, at.z});
    // The side reached sets the direction, with no flipping, so a block that overshoots to 8.1 and
    // is still past 8 a frame later keeps heading inwards.
    if (node().position().x >= kTurnAt) movingRight = false;
    if (node().position().x <= -kTurnAt) movingRight = true;
}

void FKDGGMoveQiang::OnFrame() {
    if (gameOver && gameOver()) return;
    const Vec3 at = node().position();
    node().SetPosition(Vec3{at.x + (movingRight ? speed : -speed) * Time::delta(), at.y, at.z});
    if (node().position().x >= kTurnLeftAt) movingRight = false;
    if (node().position().x <= kTurnRightAt) movingRight = true;
}

// A block

void FKDDKCubeItem::OnCreated() {
    node().Get<Collider2D>().onCollisionEnter.Add([this](const Contact&) { Touched(); });
}

void FKDDKCubeItem::OnStartMove(float speed) {
    node().Get<Body2D>().gravityScale = 0;
    node().Get<FKDGGMove>().StartMove(speed);
    isNext = true;
}

void FKDDKCubeItem::OnStartDown() {
    node().Get<Body2D>().gravityScale = 1;
    node().Get<Collider2D>().isTrigger = false;
    node().Get<FKDGGMove>().StopMove();
}

void FKDDKCubeItem::Touched() {
    // Clearing `isNext` on the first contact makes a block score once and book one successor,
    // however many contacts follow.
    if (!std::exchange(isNext, false)) return;
    kit::PlayEffect(kLandingSound);
    game->SetAddScore(true);
    game->NextItem();
    isCelScore = true;
    node().SetParent(game->base->node());
    node().SetScale(1.f);
}

void FKDDKCubeItem::OnFrame() {
    // The height is measured in the base's space, which holds because `Touched` made the block its
    // child; clearing the flag takes the points back once.
    if (isCelScore && node().localPosition().y < kFallenOffBelow) {
        isCelScore = false;
        game->SetCelScore();
    }
    // A block still marked `isNext` down here touched nothing on its way, so it brings the next
    // one without changing the score.
    if (node().position().y >= kGoneBelow) return;
    if (isNext) game->NextItem();
    node().Destroy();
}

// The game

void FDKDDGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    // Wide enough for the blocks' slide on a 4:3 screen, and tall enough for a slide clear of the frame's bar.
    SteroController::SetOrthographicSize(std::max(kViewHalfHeight, kViewHalfWidth / Screen::aspect()));
    SteroController::CurrentCamera->node().SetPosition(kCameraPlace);
    base->gameOver = [this] { return isGameOver_; };
    StartGameOnClickByLevel(0);
}

void FDKDDGameManager::StartGameOnClickByLevel(int level) {
    kit::PlayEffect(kTapSound);
    tower_ = Tower::Start(level);
    PlayGame();
}

void FDKDDGameManager::PlayGame() {
    tower_ = Tower::Start(tower_.level);
    ShowScore();
    // `ResetPos` sets the speed to 0, so it has to come before `StartDiffMove`.
    base->ResetPos();
    if (tower_.level > 0) base->StartDiffMove(tower_.startBaseSpeed());

    for (const Node block : itemPoolList_)
        if (block) block.Destroy();
    itemPoolList_.clear();
    waiting_ = {};
    isGameOver_ = false;
    play_.TrainingClock(true);
    bgmSource->Play();
    gameOverPanel.Hide();

    curScale_ = 1;
    Tween(base->node()).Scale(1, kScaleSeconds);

    // Cancelling by name keeps a restart from leaving an older countdown running beside the new
    // one. The first count shows 179, the one at 179 seconds shows 0, and the one at 180 ends the
    // game.
    CancelCalls(kCountdown);
    Every(
        0, 1, [this] { DaoJiShi(); }, kCountdown);
    CancelCalls(kCreate);
    After(
        kFirstBlockDelay, [this] { CreateItem(); }, kCreate);
}

void FDKDDGameManager::OnFrame() {
    if (isGameOver_ || !Input().PointerDown()) return;
    kit::PlayEffect(kTapSound);
    if (waiting_) waiting_.Get<FKDDKCubeItem>().OnStartDown();
}

void FDKDDGameManager::CreateItem() {
    if (isGameOver_ || waiting_) return;
    const Template& chosen = blockTemplates[Random().Range(0, static_cast<int>(blockTemplates.size()))];
    const Node block = Node::Instantiate(chosen, blockParent);
    itemPoolList_.push_back(block);
    block.SetLocalPosition(kBlockStart).SetScale(curScale_).Show();
    auto& item = block.Get<FKDDKCubeItem>();
    item.game = this;
    item.OnStartMove(tower_.slideSpeed());
    waiting_ = block;
}

void FDKDDGameManager::SetAddScore(bool isAdd) {
    if (isAdd) tower_.Landed();
    ShowScore();
}

void FDKDDGameManager::SetCelScore() {
    tower_.Lost();
    ShowScore();
}

void FDKDDGameManager::NextItem() {
    Log::Info("生成下一个方块");
    waiting_ = {};
    After(
        kNextBlockDelay, [this] { CreateItem(); }, kCreate);
    ChangeQiangScale();
}

void FDKDDGameManager::ChangeQiangScale() {
    // Starting from 0 keeps an empty base at full size. A highest block at 3 gives a scale of 0.7,
    // and at 5 or more it stays at 0.5.
    float top = 0;
    for (const Node child : base->node().children()) top = std::max(top, child.localPosition().y);
    Log::Info(fmt::format("当前Y：{0}", top));
    curScale_ = Tower::StackScale(top);
    Tween(base->node()).Scale(curScale_, kScaleSeconds);
}

void FDKDDGameManager::DaoJiShi() {
    const Tower::Second second = tower_.CountDown();
    if (second.over) return GameOver();
    if (second.baseMoves) base->StartDiffMove(Tower::kBaseSpeed);
    // The game's own label reads what the frame's slot reads.
    timeText->text = ToText(tower_.secondsLeft);
    play_.Show(kit::Slot::Time, ToText(tower_.secondsLeft));
}

void FDKDDGameManager::GameOver() {
    base->ResetPos();
    isGameOver_ = true;
    CancelCalls(kCountdown);
    bgmSource->Stop();
    // The height bonus and the doubling come first, so that the panel opens on the final score.
    for (const Node block : itemPoolList_)
        if (block) tower_.score += Tower::HeightBonus(block.position().y);
    // Blocks and bonus are doubled together: 50 points and one block at height 1.5, worth 10 * 2 +
    // 10 = 30, make 80 and then 160.
    tower_.Finish();
    if (tower_.level > 0) Log::Info(fmt::format("困难模式分数翻倍 ：{}", tower_.score));
    // Stored before the text is made, so that `MaxScore()` below already takes this game in.
    if (tower_.score >= MaxScore()) Preferences::SetInt(kBestKey, tower_.score);
    ShowScore();
    gameContextText->text = fmt::format(fmt::runtime(TipsController::Text("本次游戏分数：{0} \n 历史最高分数：{1}")),
                                        tower_.score, MaxScore());
    play_.GameOver(kit::Outcome::Ended, "游戏结束");
}

void FDKDDGameManager::ShowScore() {
    scoreText->text = ToText(tower_.score);
    play_.SetScore(tower_.score);
}

}  // namespace orvanta::block_stacking

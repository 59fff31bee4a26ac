/*
 * Runs a brick breaker of five levels, from reading the brick rows to the final score.
 * `StartLevel` lays out the bricks and serves a ball, contacts wear the bricks down, and `OnFrame`
 * notices when the count reaches zero and calls `FinishLevel`, which starts the next level after a
 * pause or ends the game. `playing_` is the gate they share: it is off between levels and after
 * the end, so late contacts neither break bricks nor cost a ball. Balls and prizes all hang under
 * `moving`, which lets a finished level clear them together.
 */
#include "brick_breaker.h"

#include "ball.h"
#include "core/gaze/eye_tracer.h"
#include "engine/platform/screen.h"
#include "games/kit/level_file.h"

namespace orvanta::brick_breaker {
namespace {

/// A level's rows of bricks, from the top, clear of the paddle.
constexpr kit::LevelRows kBrickRows{.most = 8};

}  // namespace

// Once this passes, each character is '.' or a digit from 1 to 3, which `StartLevel` relies on
// when it turns characters into hit counts.
std::string ReadBricks(kit::LevelRow& row) {
    std::string bricks = row.Word();
    if (std::ssize(bricks) > kMostBricksARow) row.Fail(fmt::format("a row holds at most {} bricks", kMostBricksARow));
    if (bricks.find_first_not_of(".123") != std::string::npos) row.Fail("a brick takes 1 to 3 hits, or '.' is none");
    return bricks;
}

// A level without bricks would start with a count of zero and be finished on the next frame. An
// empty list of rows is refused too, since `all_of` holds for it.
std::optional<std::string_view> UnplayableBricks(const std::vector<std::string>& rows) {
    if (std::ranges::all_of(rows,
                            [](const std::string& row) { return row.find_first_not_of('.') == std::string::npos; }))
        return "a level has a brick";
    return std::nullopt;
}

namespace {

void CheckBricks(std::string_view file, const std::vector<std::string>& rows) {
    if (const auto problem = UnplayableBricks(rows)) throw kit::LevelError(fmt::format("{}: {}", file, *problem));
}

constexpr int kLevels = 5, kBrickLooks = 5, kBallsPerLevel = 5, kPointsPerLevel = 20, kPointsPerSpareBall = 20;
constexpr float kViewSize = 30, kWideAspect = 1.6f, kBreakSeconds = 2;
constexpr float kTopRow = 16, kGone = -40, kRewardRadius = 2;
/// World units for one of a picture's own.
constexpr float kArtScale = 5;
const Vec2 kServePoint{kMiddle, -17};

/// A brick draws one of `kDropChances` lots; these win.
constexpr int kDropChances = 21;
// The lot is the index into this list, so 7 lots of 21 drop a prize, one brick in three on
// average. Listing a reward more than once makes it that much likelier.
constexpr Reward kDrops[] = {Reward::Widen,        Reward::Widen,        Reward::Narrow,      Reward::TwoBalls,
                             Reward::TwoMoreBalls, Reward::TwoMoreBalls, Reward::TwoMoreBalls};

const kit::LevelFile<std::string> kLevelFiles[kLevels] = {
    {"sjjx_dazhuankuai", "levels/1", ReadBricks, kBrickRows, CheckBricks},
    {"sjjx_dazhuankuai", "levels/2", ReadBricks, kBrickRows, CheckBricks},
    {"sjjx_dazhuankuai", "levels/3", ReadBricks, kBrickRows, CheckBricks},
    {"sjjx_dazhuankuai", "levels/4", ReadBricks, kBrickRows, CheckBricks},
    {"sjjx_dazhuankuai", "levels/5", ReadBricks, kBrickRows, CheckBricks}};

// The ring comes back only where an eye tracer is in use, whatever the caller asks.
void ShowGazeRing(bool shown) { QZEyeTracer::IsShowRing = shown && QZEyeTracer::IsUseEyeTracering; }

// Removes a prize that the paddle missed, once it has dropped to `kGone`.
struct FallsAway : Component {
    void OnFrame() override {
        if (node().position().y <= kGone) node().Destroy();
    }
};

}  // namespace

void BrickBreaker::OnStarted() {
    // All levels are loaded before play, so a bad file shows at the start and not in the middle of
    // a game.
    for (const kit::LevelFile<std::string>& file : kLevelFiles) levels_.push_back(file.Load());
    kit::BeginTraining(uiCanvas);
    SteroController::SetOrthographicSize(kViewSize);
    if (Screen::aspect() < kWideAspect) SteroController::CurrentCamera->node().At(0, -3, -5);
    ShowGazeRing(false);
    StartLevel();
}

// Leaving midway does not pass through `End`, so the ring is restored here as well.
void BrickBreaker::OnDestroyed() { ShowGazeRing(true); }

void BrickBreaker::OnFrame() {
    // During the pause between levels the count stays at zero; without `playing_` the level would
    // be finished again on every frame.
    if (playing_ && brickNum_ == 0) FinishLevel();
    bloodText->text = fmt::format("X {}", spareBalls_);
    brickText->text = fmt::format("{}:{}", TipsController::Text("剩余砖块"), brickNum_);
    FrameActions::SetScoreText(score_);
}

void BrickBreaker::StartLevel() {
    const int look = Random().Range(0, kBrickLooks);
    float y = kTopRow;
    for (const std::string& row : levels_.at(levelNum_)) {
        // Rows are centred on `kMiddle`: four places lie at -1.5, -0.5, 0.5 and 1.5 brick widths.
        // A '.' makes no brick but keeps its place.
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] != '.') AddBrick({kMiddle + (i - (row.size() - 1) / 2.f) * kBrickSize.x, y}, row[i] - '0', look);
        y -= kBrickSize.y;
    }
    winObject.Hide();
    playing_ = true;
    Serve();
}

void BrickBreaker::AddBrick(Vec2 position, int hits, int look) {
    ++brickNum_;
    const Node brick = bricks.Child("Brick").At(position);
    const Node picture = brick.Child("Picture").SetScale(kArtScale);
    AddSprite(picture, fmt::format("brick_{}", look), 1);
    auto& pips = AddSprite(picture.Child("Hits"), fmt::format("hits_{}", hits), 2);
    auto& collider = AddBoxCollider3D(brick, {kBrickSize, 4});
    // `hits` is captured by value in a mutable lambda, so each brick counts down its own copy. The
    // check for zero keeps a further contact from breaking the same brick twice, which would take
    // two off the count.
    collider.onCollisionEnter.Add([this, brick, &pips, hits](const Contact&) mutable {
        if (!playing_ || hits == 0) return;
        if (--hits > 0)
            pips.sprite = fmt::format("hits_{}", hits);
        else
            Break(brick);
    });
}

void BrickBreaker::Break(Node brick) {
    --brickNum_;
    ++score_;
    kit::PlayEffect("sfx/pop");
    if (const int lot = Random().Range(0, kDropChances); lot < std::ssize(kDrops)) Drop(kDrops[lot], brick.position());
    // The picture moves to this node first, so it can shrink for 0.2 s while the brick and its
    // collider go at once.
    const Node shard = brick.Find("Picture").SetParent(node());
    Tween(shard).Scale(0, 0.2f).With(Ease::InBack).Call([shard] { shard.Destroy(); });
    brick.Destroy();
}

void BrickBreaker::Drop(Reward reward, Vec2 position) {
    const std::string name = fmt::format("reward{}", static_cast<int>(reward));
    const Node prize = moving.Child(name).At(position).With<FallsAway>();
    AddSprite(prize.Child("Picture").SetScale(2 * kRewardRadius), name, 3);
    AddBody3D(prize, 0.6f);
    AddSphereTrigger(prize, kRewardRadius).onTriggerEnter.Add([this, prize, reward](const Contact& contact) {
        // Balls and bricks touch the prize as well, but only the paddle collects it.
        if (contact.name != kPaddle) return;
        Apply(reward);
        prize.Destroy();
    });
}

// Both kinds of ball reward reach the same loop and add two extra balls just above the main one.
// With no main ball there is no place to put them, so none are made.
void BrickBreaker::Apply(Reward reward) {
    kit::PlayEffect("sfx/power_up");
    if (reward == Reward::Widen) return paddle->Widen();
    if (reward == Reward::Narrow) return paddle->Narrow();
    if (!mainBall_) return;
    for (int i = 0; i < 2; ++i) MakeBall(kExtraBall, moving, Vec2(mainBall_.position()) + Vec2{0, 0.2f});
}

void BrickBreaker::Serve() { mainBall_ = MakeBall(kMainBall, moving, kServePoint); }

// Any ball that arrives is destroyed, but only the main one costs a spare. Using a spare also
// scores a point; with none left the game is lost.
void BrickBreaker::Lose(const Contact& contact) {
    contact.other.Destroy();
    if (contact.tag != kMainBall || !playing_) return;
    if (spareBalls_ <= 0) return End(false);
    --spareBalls_;
    ++score_;
    Serve();
}

// The five new spares are added before the final bonus, so they count in it: finishing the last
// level with 3 spares makes 8, worth 160 points. Testing `levelNum_` here also keeps `StartLevel`
// from reading past the last level.
void BrickBreaker::FinishLevel() {
    playing_ = false;
    spareBalls_ += kBallsPerLevel;
    score_ += kPointsPerLevel;
    paddle->Restore();
    moving.DestroyChildren();
    if (++levelNum_ == kLevels) {
        score_ += kPointsPerSpareBall * spareBalls_;
        return End(true);
    }
    kit::PlayEffect("sfx/level_up");
    winObject.Show();
    After(kBreakSeconds, [this] { StartLevel(); });
}

void BrickBreaker::End(bool won) {
    playing_ = false;
    kit::PlayEffect(won ? "sfx/win" : "sfx/lose");
    // `FinishLevel` may have just added points that are not on screen yet, so the text is set
    // before the panel opens.
    FrameActions::SetScoreText(score_);
    FrameActions::OpenGameoverPanel(won ? Outcome::Won : Outcome::Lost);
    ShowGazeRing(true);
}

}  // namespace orvanta::brick_breaker

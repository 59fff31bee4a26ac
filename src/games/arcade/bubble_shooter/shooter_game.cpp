/*
 * Runs the shooting game as a small state machine: a wait after a level is laid out, then aiming
 * and flying in turn until the board is won or lost. `OnFrame` feeds touches to `HandleTouch`
 * while aiming and moves the shot through `Fly` while it is under way. The rules live in `board_`;
 * `bubbles_` holds one node for each occupied cell and must be brought into step after each
 * parking. A win loads another level at once, and a loss goes back to waiting.
 */
#include "shooter_game.h"

#include "engine/base/log.h"
#include "engine/ui/screen_space.h"
#include "fall_effect.h"
#include "games/kit/level_file.h"
#include "games/kit/stage_look.h"

namespace orvanta::bubble_shooter {
namespace {

constexpr float kViewHalfHeight = 420, kStartDelaySeconds = 0.5f;
const Vec2 kPreviewPosition = kShooterPosition + Vec2{-5.2f * kRadius, -kRadius / 2};
constexpr float kPreviewScale = 0.8f;
/// In stereopsis the bubbles float this many pixels beyond the checked disparity.
constexpr float kExtraDisparity = 15;

bool WearsColourGlasses() {
    const int type = SteroController::steroType;
    return SteroController::deviceType == 0 && (type == stereo_type::kOnBlack || type == stereo_type::kOnGround);
}

// Made anew for each use, so that a change of glasses counts from the next draw on.
Dealer CurrentDealer() { return {Random(), WearsColourGlasses()}; }

// Behind colour glasses the type decides the eye; otherwise the controller generates a side for
// each bubble.
SteroSide SideOf(BubbleType type) {
    if (!WearsColourGlasses()) return QZController::GenerateSteroSide();
    return type == Dealer::kLeftEyeType ? SteroSide::Left : SteroSide::Right;
}

/// A board is drawn from them at random; four times those shipped.
const kit::WholeLevelFile<std::vector<LevelData>> kLevels("bubble_shooter", "levels/leveldata", ReadPlayableLevels,
                                                          {.most = 56});

}  // namespace

void PPLBubbleManager::OnStarted() {
    play_.Begin(node());
    // `ShowBest` writes through `play`, so it must be set before that call.
    scores->play = &play_;
    SteroController::SetOrthographicSize(kViewHalfHeight);
    levels_ = kLevels.Load();
    scores->ShowBest();
    OnClickStart();
}

void PPLBubbleManager::OnClickStart() {
    if (levels_.empty()) return Log::Warning("[Levels] 关卡为空!");
    state_ = State::Waiting;
    LoadNextLevel();
    // Drops the start still pending from an earlier press; otherwise that call would cut the new
    // wait of half a second short.
    CancelCalls();
    After(kStartDelaySeconds, [this] {
        state_ = State::Aiming;
        play_.TrainingClock(true);
    });
}

void PPLBubbleManager::OnClickRestart() {
    scores->gameOverPanel.Hide();
    OnClickStart();
}

void PPLBubbleManager::LoadNextLevel() {
    shooter_.Destroy();
    for (const auto& [cell, bubble] : std::exchange(bubbles_, {})) bubble.Destroy();

    board_ = CurrentDealer().LayOut(Random().Pick(levels_));
    compressor.At(0, board_.top());
    for (Cell cell : board_.Occupied())
        bubbles_[cell] = GetOneBubbleAtPosition(board_.IndexToPosition(cell), board_.At(cell));
    // Two draws are needed: this one is moved into the shooter by `LoadShooterBubble`, which then
    // draws the preview.
    nextType_ = CurrentDealer().Draw(board_);
    LoadShooterBubble();
}

Node PPLBubbleManager::GetOneBubbleAtPosition(Vec2 point, BubbleType type) {
    const std::string sprite = fmt::format("bubble_{}", static_cast<int>(type));
    const Node bubble = bubbleHolder.Child(sprite).At(point);
    // Type None, which `Draw` gives when it finds no types, gets a node without a sprite.
    if (type != BubbleType::None) AddSprite(bubble, sprite, 1);
    // With a `disPix` of 10 the bubble is staged at -(10 + 15) = -25.
    kit::ForStage(bubble, SideOf(type), -(QZController::checkData.value().disPix + kExtraDisparity));
    return bubble;
}

void PPLBubbleManager::LoadShooterBubble() {
    shooterType_ = std::exchange(nextType_, CurrentDealer().Draw(board_));
    shooter_ = GetOneBubbleAtPosition(kShooterPosition, shooterType_);
    next_.Destroy();
    next_ = GetOneBubbleAtPosition(kPreviewPosition, nextType_).SetScale(kPreviewScale);
}

void PPLBubbleManager::OnFrame() {
    const auto& touches = Input().touches();
    // Decided only as the touch begins, so a finger that starts on the button and slides off it
    // still does not aim or shoot.
    if (!touches.empty() && touches[0].phase == TouchPhase::Began)
        pressOnButton_ = ContainsScreenPoint(restartButton, touches[0].position);
    // Touches that only the raw input reports count as resting on the interface. Either case holds
    // a flying shot too, not just the aim.
    const bool restsOnInterface = touches.empty() ? !RawInput().touches().empty() : pressOnButton_;
    if (restsOnInterface) return;

    if (state_ == State::Aiming && !touches.empty()) HandleTouch(touches[0]);
    if (state_ == State::Flying) Fly();
}

void PPLBubbleManager::HandleTouch(const Touch& touch) {
    if (startSign.activeSelf()) {
        startSign.SetActive(touch.phase != TouchPhase::Ended);
    } else if (touch.phase == TouchPhase::Ended) {
        // The shot takes the last angle that `Aim` stored; the place where the finger lifts is not
        // read.
        state_ = State::Flying;
        shot_ = {.direction = Heading(shootingAngle_)};
        kit::PlayEffect("sfx/shoot");
    } else {
        Aim(SteroController::CurrentCamera->ScreenToPlane(touch.position));
    }
}

void PPLBubbleManager::Aim(Vec2 point) {
    // A point below the shooter leaves the last angle as it was.
    if (point.y < kShooterPosition.y) return;
    shootingAngle_ = std::clamp(AngleOf(point - kShooterPosition), kMinAngle, kMaxAngle);
    // A shot straight up has angle 90 and turns the cannon to 0; 120 turns it to 30.
    cannon.SetAngle(shootingAngle_ - 90);
}

void PPLBubbleManager::Fly() {
    shot_ = board_.Fly(shot_, Time::delta());
    shooter_.At(shot_.position);
    if (shot_.rebounded) kit::PlayEffect("sfx/bounce");
    if (!shot_.final) return;

    const std::optional<Parking> parking = board_.Park(shot_.position, shooterType_);
    // Shown before the test for a loss, so that the bubble that ends the game is seen in its place
    // and its points are counted before `Lose` closes the score.
    if (parking) ShowParking(*parking);
    if (!parking || board_.lost()) return Lose();

    state_ = State::Aiming;
    if (!board_.won()) return LoadShooterBubble();
    Log::Info("赢了，自动下一关...");
    kit::PlayEffect("sfx/level_up");
    LoadNextLevel();
}

void PPLBubbleManager::ShowParking(const Parking& parking) {
    // The node changes owner: `shooter_` is left empty, so loading the next bubble or level does
    // not take the parked one for the shooter. It has to be in the map before any cell is thrown
    // off.
    bubbles_[parking.cell] = std::exchange(shooter_, {});
    // The whole board is placed again, because a dropped ceiling moves the cells.
    for (const auto& [cell, bubble] : bubbles_) bubble.At(board_.IndexToPosition(cell));
    compressor.At(0, board_.top());

    // The first bubble of a burst flies off at the lowest angle, the last at the highest, and
    // those between at random.
    for (Cell cell : parking.burst) {
        const float angle = cell == parking.burst.front()  ? kMinAngle
                            : cell == parking.burst.back() ? kMaxAngle
                                                           : Random().Range(kMinAngle, 175.f);
        ThrowOff(cell, Heading(angle) * Random().Range(100.f, 200.f));
    }
    for (Cell cell : parking.fallen) ThrowOff(cell, {0, 0});

    kit::PlayEffect(parking.burst.empty() ? "sfx/drop" : "sfx/pop");
    if (parking.ceilingDropped) kit::PlayEffect("sfx/slide");
    if (parking.points() > 0) scores->AddScore(parking.points());
}

void PPLBubbleManager::ThrowOff(Cell cell, Vec2 velocity) {
    // The cell must still have a node, as `mapped` may not be called on an empty handle. Once out
    // of the map, the node is left to its fall effect and a new level no longer destroys it.
    bubbles_.extract(cell).mapped().Add<PPLFallEffect>(velocity);
}

void PPLBubbleManager::Lose() {
    Log::Info("输了...");
    // Waiting makes `OnFrame` ignore touches until `OnClickStart` runs again.
    state_ = State::Waiting;
    scores->Close();
    play_.GameOver(kit::Outcome::Lost);
}

}  // namespace orvanta::bubble_shooter

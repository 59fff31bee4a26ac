/*
 * Runs a slingshot game: a ball is pulled back, let go, and has to drop into a cup on a table that
 * may lean. PitchBallGameManager lays out table and cup from a level entry and makes a ball with a
 * callback; pointer events on the ball ask for a state, and its OnFrame carries the change out.
 * End reports one result through the callback, and GameResult answers with a new ball, the panel
 * of a won level or the end of the game. The pull line, preview and trail belong to the manager
 * and pass from ball to ball.
 */
#include "ball_into_cup.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_events.h"
#include "games/kit/game.h"
#include "stereo/stereo_controller.h"
#include "treatment/qz_controller.h"

namespace orvanta::ball_into_cup {
namespace {

// Tags the timeout of a thrown ball, so that End can cancel it by name.
constexpr char kGameFail[] = "GameFail";
constexpr char kThrowSound[] = "cup_throw", kHitSound[] = "cup_hit", kFailSound[] = "cup_fail";
constexpr char kWinSound[] = "cup_win";
/// The view holds the ball's corner and the farthest cup at either shape of screen.
constexpr float kViewHalfHeight = 5, kViewHalfWidth = 8.6f;

/// Where a level may put the table, and its cup on the table top, clear of its edges while it slides.
constexpr float kTableLeftmost = 0, kTableRightmost = 11, kTableLowest = 0.5f, kTableHighest = 3, kMostLean = 15;
constexpr float kCupFromMiddle = 1, kCupHighest = 0.5f;

bool IsGround(const std::string& name) { return name == "Ground" || name == "DeskTop"; }

}  // namespace

// Fields are read in the order of the row: "4 -1 0 0 0.15 slides" puts the table at (4, -1)
// without a lean and the cup at (0, 0.15), sliding. Swapping two reads would change what existing
// rows mean.
CupLevel ReadCupLevel(kit::LevelRow& row) {
    CupLevel level;
    // The table stands on the floor to the right of the ball, inside the walls; the cup sits on its top.
    level.deskTopPos.x = row.Float(kTableLeftmost, kTableRightmost);
    level.deskTopPos.y = row.Float(PitchBallGameManager::kFloorY + kTableLowest, kTableHighest);
    level.deskTopRot = row.Float(-kMostLean, kMostLean);
    level.cupPos.x = row.Float(-kCupFromMiddle, kCupFromMiddle);
    level.cupPos.y = row.Float(0, kCupHighest);
    static constexpr std::array<std::string_view, 2> kMoves{"still", "slides"};
    level.canMove = row.OneOf(kMoves) == 1;
    // A sliding cup must take a ball at either end of its way and in the middle.
    for (const float slide : level.canMove ? std::vector{-kSwayReach, 0.f, kSwayReach} : std::vector{0.f})
        if (!PullInto(Cup::Of(level, slide))) row.Fail("no pull from the start drops the ball into the cup");
    return level;
}

// The sliding cup

void PitchBallCupSway::OnFrame() {
    // The place is worked out afresh from baseX and the time gone by, so frame steps add up no
    // error, and setting elapsed to 0 restarts the slide.
    elapsed += Time::delta();
    const Vec3 at = node().localPosition();
    node().SetLocalPosition(Vec3{baseX + offset(), at.y, at.z});
}

// The ball

void PanabolaCTRL::OnCreated() {
    rb2D = node().Get<Body2D>();
    sprite = node().Find("Sprite");
    auto& events = node().GetOrAdd<PointerEvents>();
    // Both handlers just set next_state; the body and the sprites change in OnFrame.
    events.onDown.Add([this](const PointerEvent&) { Grab(); });
    events.onUp.Add([this](const PointerEvent&) { Release(); });
    rb2D->onCollisionEnter.Add([this](const Contact& contact) {
        // Counted rather than flagged: a ball that touches floor and table together is still on
        // the ground when one contact ends.
        if (IsGround(contact.name)) ++groundContacts_;
        if (contact.name == "Win") {
            End(true);
        } else if (contact.name == "Wall") {
            GameFail();
        } else if (!decided_) {
            kit::PlayEffect(kHitSound);
        }
    });
    rb2D->onCollisionExit.Add([this](const Contact& contact) {
        if (IsGround(contact.name)) groundContacts_ = std::max(groundContacts_ - 1, 0);
    });
}

// Needs the body that OnCreated looked up and the shared nodes that InitBall hands over. Gravity
// stays off until the release, so the ball hangs at its start.
void PanabolaCTRL::Init(std::function<void(bool)> callBackAction) {
    haveResult = false;
    callBack_ = std::move(callBackAction);
    node().SetLocalPosition(Vec3{Throw::kStart, 0});
    lastPointPos = node().localPosition();
    rb2D->gravityScale = 0;
    rb2D->Stop();
    pullLine.Hide();
    dragPoint.Hide();
    previewGroup.Hide();
}

Vec2 PanabolaCTRL::place() const { return Vec2(node().position()); }

void PanabolaCTRL::OnFrame() {
    if (SteroController::CurrentCamera) {
        const Vec2 pointer = Input().pointer();
        // The camera stands at z = -3.55, so a depth of 3.55 puts the pointer on the plane z = 0,
        // where the ball moves.
        mouse_Pos =
            Vec2(SteroController::CurrentCamera->ScreenToWorld(Vec3{pointer, -PitchBallGameManager::kCameraPlace.z}));
    }
    if (state == STATE::RELEASE) {
        timer_ -= Time::delta();
        if (timer_ < 0) {
            timer_ = 0.1f;
            DropTrailDot();
        }
        // Here haveResult says that the timeout is set, not that a result is out. Without it each
        // frame in flight would queue another call. A ball that is thrown again after coming to
        // rest keeps its first timeout.
        if (!haveResult) {
            haveResult = true;
            After(
                Throw::kLostAfter, [this] { GameFail(); }, kGameFail);
        }
    }
    if (state == STATE::LAND && glm::dot(rb2D->velocity, rb2D->velocity) < 1e-10f) next_state = STATE::IDLE;
    if (state == STATE::RELEASE && groundContacts_ > 0 && rb2D->velocity.y == 0) next_state = STATE::LAND;

    if (next_state != STATE::NONE) {
        // The request is cleared before it is handled, because the GRAB branch asks for DRAG in
        // the next frame; clearing it afterwards would lose that.
        const STATE entering = std::exchange(next_state, STATE::NONE);
        state = entering;
        // Drag slows a landed ball towards the speed at which it turns IDLE and can be grabbed
        // again. A release sets it back to 0, so that the flight keeps to the previewed parabola.
        if (entering == STATE::LAND) rb2D->drag = 0.8f;
        if (entering == STATE::RELEASE) {
            rb2D->drag = 0;
            rb2D->gravityScale = 1;
            rb2D->velocity = release_Velocity;
            sprite.Show();
            pullLine.Hide();
            dragPoint.Hide();
            fadeLine = 1;
        }
        if (entering == STATE::GRAB) {
            rb2D->gravityScale = 0;
            rb2D->Stop();
            fadeLine = 1;
            pullLine.Show();
            dragPoint.Show();
            // The drag point stands in for the ball at the end of the pull. The ball's node stays
            // where it is, since the pull is measured from it.
            sprite.Hide();
            next_state = STATE::DRAG;
        }
    }
    if (state == STATE::RELEASE || state == STATE::LAND || state == STATE::IDLE) {
        // At 2 a second the preview fades out within half a second of the release.
        fadeLine = std::max(fadeLine - 2 * Time::delta(), 0.f);
        for (Node dot : previewGroup.children()) dot.Get<SpriteRenderer>().color.a = fadeLine;
        if (fadeLine <= 0) previewGroup.Hide();
    }
    if (state == STATE::DRAG) Drag();
}

void PanabolaCTRL::Drag() {
    const Vec2 ball = place();
    const Vec2 end = Throw::PullEnd(ball, mouse_Pos);
    // The pull line, from the ball to the pull's end, and the ball held there.
    const Vec2 along = end - ball;
    // The line is centred on the middle of the pull and stretched along it: a pull of 2 gives a
    // scale of 2 / 0.2 = 10. The least length of 0.01 keeps the scale above 0 when the pointer is
    // on the ball.
    pullLine.SetPosition(Vec3{(ball + end) / 2.f, 0})
        .SetLocalEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))})
        .SetScale(Vec3{std::max(glm::length(along), 0.01f) / 0.2f, 1, 1});
    dragPoint.SetPosition(Vec3{end, 0});
    release_Velocity = Throw::ReleaseVelocity(ball, mouse_Pos);
    S = Throw::Reach(release_Velocity);
    // A vertical pull has no path of x: the preview stays as it was.
    const std::vector<Vec2> points = Throw::Preview(ball, release_Velocity);
    if (points.empty()) return;
    previewGroup.Show();
    const std::vector<Node> dots = previewGroup.children();
    for (size_t i = 0; i < dots.size(); ++i) {
        if (i < points.size()) {
            dots[i].Show().SetPosition(Vec3{points[i], 0});
            dots[i].Get<SpriteRenderer>().color.a = 1;
        } else {
            dots[i].Hide();
        }
    }
}

void PanabolaCTRL::DropTrailDot() {
    const Vec3 at = node().localPosition();
    if (std::abs(std::abs(at.x) - std::abs(lastPointPos.x)) < 0.2f || !pointGroup) return;
    AddSprite(pointGroup.Child("TrailDot").SetPosition(node().position()).SetScale(0.2f), "trail_dot", 3);
    lastPointPos = at;
}

void PanabolaCTRL::GameFail() {
    if (decided_) return;
    kit::PlayEffect(kFailSound);
    rb2D->type = BodyType::Static;
    End(false);
}

// The first result stands, and later contacts change nothing. A win is reported at once, a loss
// after a wait. The callback may make the next ball before this node is destroyed, so GameResult
// lets go of ball_ first and leaves the destroying to the ball.
void PanabolaCTRL::End(bool won) {
    if (std::exchange(decided_, true)) return;
    CancelCalls(kGameFail);
    if (won) {
        if (callBack_) callBack_(true);
        node().Destroy();
        return;
    }
    After(Throw::kLossWait, [this] {
        if (callBack_) callBack_(false);
        node().Destroy();
    });
}

// The game

void PitchBallGameManager::OnStarted() {
    play_.Begin(node(), canvas);
    const Node rig = kit::CameraRig();
    if (rig) rig.SetPosition(kCameraPlace);
    // On a 16:9 screen 8.6 / 1.78 is 4.8, so the half height of 5 decides; on a 3:4 screen 8.6 /
    // 0.75 = 11.5 does.
    SteroController::SetOrthographicSize(std::max(kViewHalfHeight, kViewHalfWidth / Screen::aspect()));
    SetScore(0);
    _round = 0;
    _currentLevel = 0;
    InitLevel();
}

void PitchBallGameManager::OnFrame() {
    // Keep (doubtful): the A key skips a level.
    if (Input().KeyDown(Key::A) && !play_.over()) {
        ++_currentLevel;
        InitLevel();
    }
}

void PitchBallGameManager::SetScore(int score) {
    score_ = score;
    scoreText->text = ToText(score);
    play_.SetScore(score);
}

// A cup keeps its sway component once it has one, so canMove is asked too; a still cup counts as
// slide 0.
Cup PitchBallGameManager::cup() const {
    const auto* sway = cupObj.TryGet<PitchBallCupSway>();
    return Cup::Of(level(), sway && level().canMove ? sway->offset() : 0);
}

PanabolaCTRL* PitchBallGameManager::theBall() const { return ball_ ? ball_.TryGet<PanabolaCTRL>() : nullptr; }

void PitchBallGameManager::InitLevel() {
    const LevelPick pick = LevelPick::Of(_currentLevel, static_cast<int>(levels.size()));
    // The index is folded back here, so callers may just count it up: 61 becomes level 0.
    _currentLevel = pick.level;
    _round = pick.round;
    entry_ = pick.entry;
    levelText->text = fmt::format(fmt::runtime(TipsController::Text("第{0}关")), _currentLevel + 1);
    ClearPoints();
    if (ball_) ball_.Destroy();
    const CupLevel& entry = level();
    deskTopObj.SetLocalPosition(Vec3{entry.deskTopPos, 0}).SetLocalEuler({0, 0, entry.deskTopRot});
    cupObj.SetLocalPosition(Vec3{entry.cupPos, 0});
    auto& sway = cupObj.GetOrAdd<PitchBallCupSway>();
    sway.baseX = entry.cupPos.x;
    sway.sweep = pick.sweepSeconds();
    sway.elapsed = 0;
    sway.SetEnabled(entry.canMove);
    deskLeg.SetLocalPosition(Vec3{0, -(entry.deskTopPos.y - kFloorY) / 2, 0.1f})
        .SetScale(Vec3{1, (entry.deskTopPos.y - kFloorY) / 2, 1});
    // This number is the entry's, while the level text counts on through the rounds: index 21 of
    // 16 entries reads 6 here and 22 there.
    play_.SetLevel(entry_ + 1);
    // InitBall takes one off at once, which leaves two spare balls beside the one in play.
    _lifeCount = 3;
    InitBall();
}

void PitchBallGameManager::InitBall() {
    --_lifeCount;
    RefreshLife();
    ball_ = Node::Instantiate(ball, node());
    ball_.SetLocalPosition(Vec3{0}).SetScale(0.9f).Show();
    auto& controller = ball_.Get<PanabolaCTRL>();
    controller.pointGroup = pointGroup;
    controller.previewGroup = previewGroup;
    controller.pullLine = pullLine;
    controller.dragPoint = dragPoint;
    controller.Init([this](bool won) { GameResult(won); });
    kit::PlayEffect(kThrowSound);
}

void PitchBallGameManager::RefreshLife() {
    for (size_t i = 0; i < ballLifeObjs.size(); ++i) ballLifeObjs[i].SetActive(static_cast<int>(i) < _lifeCount);
}

void PitchBallGameManager::ClearPoints() { pointGroup.DestroyChildren(); }

void PitchBallGameManager::GameResult(bool result) {
    ball_ = {};
    if (result) {
        SetScore(score_ + PointsForWin(_lifeCount));
        // Kept before the panel is built, so that the best score shown there includes this win.
        kit::Play::KeepBest(kBestKey, score_);
        winParticle.Show();
        kit::PlayEffect(kWinSound);
        ShowResultPanel(true);
    } else if (_lifeCount <= 0) {
        ShowResultPanel(false);
    } else {
        InitBall();
    }
}

void PitchBallGameManager::ShowResultPanel(bool isWin) {
    const auto show = [this, isWin] {
        winParticle.Hide();
        const std::string content =
            fmt::format(fmt::runtime(TipsController::Text("第{0}关，")), _currentLevel + 1) +
            TipsController::Text(isWin ? "恭喜闯关成功!" : "闯关失败!") +
            fmt::format(fmt::runtime(TipsController::Text("\n分数:{0} 最高分:{1}")), score_, TopScore());
        resultTitleText->text = content;
        resultBtnText->text = TipsController::Text(isWin ? "闯下一关" : "重玩");
        if (isWin) {
            play_.LevelWon([this] { InitLevel(); }, "闯下一关", content);
            // Counted up after the text is built, which names the level just won; the InitLevel
            // behind the panel's button then finds the next one.
            ++_currentLevel;
        } else {
            play_.GameOver(kit::Outcome::Lost, "游戏结束");
        }
    };
    // A loss has already waited in End, so the wait is added for a win alone.
    if (isWin) {
        After(Throw::kLossWait, show);
    } else {
        show();
    }
}

}  // namespace orvanta::ball_into_cup

/*
 * Runs a whack-a-mole game that finds the contrast at which the two eyes' pictures are still used
 * together. Play starts RaiseMoles, which puts up a mole every few seconds, and meanwhile moves
 * the hammer and tests for a strike in each frame. The two share mole_ and alpha_: a hit removes
 * the mole and raises the contrast that the next one gets. The aimed point is kept in screen
 * pixels throughout.
 */
#include "mole_game.h"

#include "core/gamepad/joystick_watcher.h"
#include "core/gaze/eye_tracer.h"
#include "core/server/game_param.h"
#include "engine/platform/screen.h"
#include "engine/ui/screen_space.h"
#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "stereo/stereo_color.h"

namespace orvanta::simultaneous {
namespace {

using Pad = JoystickWatcher;

constexpr float kFirstContrast = 0.2f, kMoleSeconds = 5;
constexpr float kPatienceSeconds = 20, kGazePatienceSeconds = 10, kStrikeSeconds = 0.2f, kGazeStrikeSeconds = 2;
/// The pointer's reach is a share of the screen's height; the gaze's and the stick's speed are in pixels.
constexpr float kReach = 0.15f, kGazeReach = 120, kHammerSpeed = 500;

}  // namespace

Vec2 StickMove() {
    return Vec2{Pad::IsHandingX * Pad::XValue + Pad::HValue, Pad::VValue - Pad::IsHandingY * Pad::YValue} *
           Time::delta();
}

Vec2 PointerOrGaze() {
    return QZEyeTracer::IsUseEyeTracering ? Vec2{QZEyeTracer::tracerX, QZEyeTracer::tracerY} : Input().pointer();
}

Task<float> MoleGame::Play(SteroSide suppressed) {
    node().Show();
    Screen::cursorVisible = QZEyeTracer::IsShowRing = false;
    hammer.Get<SteroUI>().steroSide = suppressed;
    point_ = Screen::size() / 2.f;
    alpha_ = kFirstContrast;
    clickTime_ = 0;
    // Started after alpha_ is set, because RaiseMoles reads it for the first mole.
    Start(RaiseMoles(suppressed == SteroSide::Left ? SteroSide::Right : SteroSide::Left));

    // Also the result when nothing is hit.
    float lastHit = kFirstContrast;
    for (backTime_ = kPatienceSeconds; backTime_ > 0 && lastHit < 1; backTime_ -= Time::delta()) {
        co_await NextFrame();
        MoveHammer();
        const Strike strike = TryStrike();
        if (strike == Strike::None) continue;
        Swing();
        kit::PlayEffect(strike == Strike::Hit ? "sfx/hit" : "sfx/wrong");
        if (strike == Strike::Miss) break;
        kit::ShowPoints(mole_, "★");
        mole_.DestroyNow();
        // Still the contrast of the mole just hit, since alpha_ changes nowhere else during play.
        // With a step of 0.25, the hits count 0.2, 0.45, 0.7, 0.95 and 1, and the fifth ends the
        // game.
        lastHit = std::min(alpha_, 1.f);
        alpha_ += GameParam::sameTimeVal;
    }

    mole_.DestroyNow();
    node().Hide();
    Screen::cursorVisible = true;
    QZEyeTracer::IsShowRing = QZEyeTracer::IsUseEyeTracering;
    co_return lastHit;
}

Routine MoleGame::RaiseMoles(SteroSide fellow) {
    for (;;) {
        // A mole that was not hit is replaced at the same contrast and costs nothing. After a hit,
        // the place stays empty until this wait runs out.
        mole_.DestroyNow();
        const Asset<Sprite> look = Random().Pick(std::array{"mole_plain", "mole_capped"});
        mole_ = widgets::Picture(Random().Pick(holes), "Mole", look, {0, -20, 130, 130}).node().SetScale(1.6f);
        mole_.SetPivot({0.5f, 0.1f});
        kit::ForEyes(mole_, fellow).concentration = 0;
        Tween(mole_).MoveY(0, 0.6f);

        SteroColor::UserAlpha = true;
        // Both eyes return to full strength first, then the fellow eye alone is weakened to the
        // mole's contrast.
        SteroColor::LeftAlpha = SteroColor::RightAlpha = 1;
        (fellow == SteroSide::Left ? SteroColor::LeftAlpha : SteroColor::RightAlpha) = std::min(alpha_, 1.f);
        SteroColor::ChangeAlpha();
        co_await Seconds(kMoleSeconds);
    }
}

void MoleGame::MoveHammer() {
    // The stick moves the old point and is kept on the screen; pointer and gaze replace it
    // outright.
    point_ = Pad::IsUseJoySticks ? glm::clamp(point_ + StickMove() * kHammerSpeed, Vec2{0}, Screen::size())
                                 : PointerOrGaze();
    hammer.At(ScreenToLocal(node(), point_));
}

MoleGame::Strike MoleGame::TryStrike() {
    if (clickTime_ > 0) {
        clickTime_ -= Time::delta();
        return Strike::None;
    }
    if (Input().PointerDown() || Input().PadDown(0)) {
        // A press renews the patience even if it misses. Pressing while no mole is up counts as a
        // miss and ends the game.
        backTime_ = kPatienceSeconds;
        clickTime_ = kStrikeSeconds;
        return IsMoleWithin(kReach * Screen::height) ? Strike::Hit : Strike::Miss;
    }
    if (!QZEyeTracer::IsUseEyeTracering) return Strike::None;
    // Set before the test, so a gaze is tried once every two seconds, and presses are ignored in
    // between as well.
    clickTime_ = kGazeStrikeSeconds;
    if (!IsMoleWithin(kGazeReach)) return Strike::None;  // a gaze never misses
    backTime_ = kGazePatienceSeconds;
    return Strike::Hit;
}

bool MoleGame::IsMoleWithin(float pixels) const {
    if (!mole_) return false;
    const Rect body = ScreenRect(mole_);
    // A quarter of the mole's width is added: on a screen 1080 high, a mole 200 wide is hit within
    // 162 + 50 = 212 pixels of its centre.
    return glm::distance(point_, body.center()) <= pixels + body.size.x / 4;
}

void MoleGame::Swing() const { Tween(hammer).Rotate({0, 0, 30}, 0.1f).Rotate({0, 0, 0}, 0.1f); }

}  // namespace orvanta::simultaneous

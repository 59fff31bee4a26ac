/*
 * Runs a catching game of 180 seconds, in which an animal walks left from the game's node towards
 * a frame and a press is judged by whether the two touch at that moment. OnFrame judges the press
 * and shows a face; 1.5 seconds later Win replaces the pair, or Loser sets the same pair apart
 * again. The faces double as a lock: while either shows, presses are dropped.
 */
#include "animal_frames.h"

#include "engine/platform/screen.h"
#include "games/kit/countdown.h"

namespace orvanta::tss_002 {
namespace {

constexpr int kGameSeconds = 180;
constexpr int kCatchPoints = 2, kMissPoints = -1, kPointsPerLevel = 10;
constexpr float kSpeedStep = 0.5f, kResultSeconds = 1.5f;
/// From the animal back to the frame: at first, in units of the screen's aspect, and after a miss.
constexpr float kFirstGap = 5, kGapAfterMiss = 9;

}  // namespace

void ktdw::OnStarted() {
    BeginSimultaneous();
    SteroController::SetOrthographicSize(5.7f);
    kit::RunGameClock(node(), kGameSeconds);
    NextPair();
}

void ktdw::NextPair() { InstantiateAnimalAndCoop(Random().Range(0, static_cast<int>(animalList.size()) - 1)); }

void ktdw::InstantiateAnimalAndCoop(int index) {
    const Vec2 start = node().position();
    animal_ = Node::Instantiate(animalList.at(index), node().parent()).SetPosition(start);
    coop_ = Node::Instantiate(coopList.at(index), node().parent());
    coop_.SetPosition(start - Vec2{Screen::aspect() * kFirstGap, 0});
}

void ktdw::OnFrame() {
    // The exchange stands first in the chain so that it runs on each frame and clears the tap,
    // even one made while a face shows; otherwise that tap would count as soon as the face is
    // gone.
    const bool pressed = std::exchange(IsButtonDownClick, false) || Input().KeyDown(Key::Space) ||
                         Input().KeyDown(Key::Down) || (Input().PadDown(0) && !QZController::UI->IsActiveJoyStick);
    if (!pressed || winImg.activeSelf() || loseImg.activeSelf()) return;
    if (isTrigger) {
        winImg.Show();
        kit::PlayEffect("sfx/correct");
        AlphaManager::Up();
        After(kResultSeconds, [this] { Win(); });
    } else {
        loseImg.Show();
        kit::PlayEffect("sfx/wrong");
        AlphaManager::Down();
        After(kResultSeconds, [this] { Loser(); });
    }
}

void ktdw::Win() {
    ScoreAdd(kCatchPoints);
    // Without misses, the fifth catch gives 10, which is not above the first threshold; the sixth
    // gives 12, which moves the threshold to 20 and the speed to 2.
    if (score() > level_) {
        level_ += kPointsPerLevel;
        speed += kSpeedStep;
    }
    kit::PlayEffect("sfx/ding");
    winImg.Hide();
    animal_.Destroy();
    coop_.Destroy();
    // Cleared by hand, so that the old pair's contact cannot count for the new one.
    isTrigger = false;
    NextPair();
}

void ktdw::Loser() {
    ScoreAdd(kMissPoints);
    kit::PlayEffect("sfx/ding");
    loseImg.Hide();
    animal_.SetPosition(node().position());
    coop_.SetPosition(node().position() - Vec3{kGapAfterMiss, 0, 0});
}

}  // namespace orvanta::tss_002

/*
 * Runs a river crossing in which the frog rides leaves through three lanes to the far bank. Hop
 * moves the frog and its row together, and Land decides from the row whether it is on the bank, on
 * a leaf, across or in the water. Between hops OnFrame carries the frog with its leaf. Crossings
 * lower the disparity step by step, while a lost life breaks the row of successes; both end in
 * NewFrog.
 */
#include "frog_crossing.h"

#include "core/server/game_param.h"
#include "engine/platform/screen.h"
#include "games/kit/countdown.h"
#include "games/kit/feedback.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::frog_crossing {
namespace {

using kit::Direction;

constexpr int kSeconds = 180, kPoints = 10, kCrossingsPerStep = 3;
constexpr float kHop = 1.5f;
const Vec2 kStart{0, -2.4f};
/// Beyond this the frog hops no farther outwards.
constexpr float kLastHopX = 7.5f;
/// The view is as wide as the river on every screen; leaves come from just outside it.
constexpr float kHalfWidth = 9.8f, kSourceX = 10.8f;
/// The disparity stays above this.
constexpr float kDisparityFloor = 8.5f;
/// Neighbouring lanes flow against each other, so the next leaf is never more than a few seconds away.
constexpr float kLanePeriods[] = {5.5f, 6.5f, 6};
constexpr int kLanes = std::size(kLanePeriods);

constexpr std::tuple<Direction, Key, Key> kKeys[] = {{Direction::Up, Key::Up, Key::W},
                                                     {Direction::Down, Key::Down, Key::S},
                                                     {Direction::Left, Key::Left, Key::A},
                                                     {Direction::Right, Key::Right, Key::D}};

void Scene(Node root) {
    kit::AddMusic(root, "music/pond");
    auto& game = root.Add<WaterCon>();
    kit::AsBackground(kit::WorldBackdrop(root, "river").node());
    for (int lane = 0; lane < kLanes; ++lane) {
        // Even lanes start at the right and odd ones at the left. The lanes lie one hop apart, at
        // heights -0.9, 0.6 and 2.1, so a hop upwards lands exactly in the next.
        const Node source = root.Child("Lane").At(lane % 2 == 0 ? kSourceX : -kSourceX, kStart.y + (lane + 1) * kHop);
        source.Add<CreateLotusLeafs>().lotusTime = kLanePeriods[lane];
    }
    game.frog = AddSprite(root.Child("Frog"), "frog").node();
    kit::ForEyes(game.frog, SteroSide::Both, SteroLayer::Near);
    kit::ArrowPad(widgets::ScreenCanvas(root, "Controls", 10), [&game](Direction direction) { game.Hop(direction); },
                  {-60, 76, 300, 300, anchor::kBottomRight});
}

const RegisterScene kScene("lts_qingwaguohe", Scene);

}  // namespace

void WaterCon::OnStarted() {
    kit::BeginStereopsis({}, stereo_type::kOnBlack);
    // The size is half the view's height, so dividing by the aspect fixes the width: 9.8 at 16:9
    // gives about 5.5.
    SteroController::SetOrthographicSize(kHalfWidth / Screen::aspect());
    kit::RunGameClock(node(), kSeconds);
    // Leaves are laid out at once, so the patient need not wait for the first to drift in.
    for (auto* lane : node().FindAllInTree<CreateLotusLeafs>()) lane->FillLane();
    ShowLives();
    NewFrog();
}

void WaterCon::NewFrog() {
    row_ = 0;
    leaf_ = nullptr;
    // The frog takes its disparity here, so a harder step shows from the next frog on.
    frog.At(kStart).Get<Stero2D>().offset = -QZController::changeDisPix;
}

void WaterCon::OnFrame() {
    // The reference turns null when the leaf is removed. Row 0 is the bank, where having no leaf
    // is normal.
    if (row_ > 0 && !leaf_) return LoseLife();  // carried into the edge
    if (leaf_) frog.SetPosition(Vec2(leaf_->node().position()));
    for (const auto& [direction, arrow, letter] : kKeys)
        if (Input().KeyDown(arrow) || Input().KeyDown(letter)) Hop(direction);
}

void WaterCon::Hop(Direction direction) {
    const Int2 step = kit::StepOf(direction);
    // The product is positive only for a hop outwards: at x = 8 a hop to the right is refused, one
    // to the left gives -8 and passes, and vertical hops give 0. The test looks at the place
    // before the hop.
    if (lives_ == 0 || row_ + step.y < 0 || frog.position().x * step.x > kLastHopX) return;
    kit::PlayEffect("sfx/hop");
    kit::Pulse(frog.MoveBy(Vec2(step) * kHop));
    row_ += step.y;
    // Follows every hop, sideways ones too, so a hop off the side of a leaf costs a life.
    Land();
}

void WaterCon::Land() {
    leaf_ = nullptr;
    if (row_ == 0) return;
    // Rows 1 to 3 are lanes, so row 4 is the far bank.
    if (row_ > kLanes) return Cross();
    for (auto* leaf : node().FindAllInTree<LotusInfo>())
        if (leaf->Carries(Vec2(frog.position()))) leaf_ = leaf;
    if (!leaf_) LoseLife();
}

void WaterCon::Cross() {
    kit::ShowVerdict(frog, true);
    score_.Add(kPoints);
    if (++crossingsInARow_ == kCrossingsPerStep) {
        crossingsInARow_ = 0;
        const float harder = QZController::changeDisPix - GameParam::stereopsis;
        // A step that would reach the floor is dropped whole: from 10 in steps of 1 the disparity
        // goes to 9 and stays there.
        if (harder > kDisparityFloor) QZController::changeDisPix = harder;
    }
    QZController::SetOffsetString2();
    NewFrog();
}

void WaterCon::LoseLife() {
    kit::PlayEffect("sfx/splash");
    kit::ShowPoints(frog, "-1");
    crossingsInARow_ = 0;
    steps_.Wrong();
    --lives_;
    ShowLives();
    // Puts the row back to 0, so that OnFrame does not take another life for the same fall.
    NewFrog();
    // Comes after the new count is shown; with no lives left, Hop also refuses to move the frog.
    if (lives_ == 0) FrameActions::OpenGameoverPanel(Outcome::Lost);
}

void WaterCon::ShowLives() const { FrameActions::SetTitleAndValue3("生命：", ToText(lives_), SlotIcon::Level); }

}  // namespace orvanta::frog_crossing

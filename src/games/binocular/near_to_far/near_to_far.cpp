/*
 * Runs a picking game in which six animals stand at graded depths and must be clicked from near to
 * far. Init deals a set by shuffling place indexes into rightQueue_, whose front is always the
 * nearest animal not yet found. A click on the backdrop is matched to a place and goes to Right,
 * which takes the front off and deals again once the queue is empty, or to Wrong, which enlarges
 * the disparity of the set.
 */
#include "near_to_far.h"

#include <numeric>

#include "core/server/game_param.h"
#include "games/kit/feedback.h"
#include "games/kit/random_point.h"
#include "games/kit/scenery.h"
#include "games/kit/tip_line.h"
#include "treatment/scene_manager.h"

namespace orvanta::near_to_far {
namespace {

constexpr int kPlaces = 6, kMissesPerStep = 2;
/// The places lie more than twice this apart, so that a click reaches only one.
constexpr float kReach = 200;
// Needs at least as many names as places. Init uses the first six of a shuffled copy, so no animal
// appears twice in a set.
constexpr std::array kAnimals{"penguin", "owl",     "fox",         "bear",     "monkey-face", "tiger-face",
                              "turtle",  "octopus", "lady-beetle", "elephant", "horse-face",  "frog"};

void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/meadow");
    auto& game = root.Add<ShaderController>();

    const Node canvas = ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    Image& hills = Backdrop(canvas, "hills");
    kit::AsGround(hills.node(), 0);
    hills.raycastTarget = true;
    // The backdrop takes the clicks for the whole scene, so a found and hidden animal's place can
    // still be hit.
    hills.node().Add<PointerEvents>().onClick.Add([&game](const PointerEvent& e) { game.OnPointerClick(e.position); });
    for (int i = 0; i < kPlaces; ++i) {
        // Places 0 to 2 form the upper row and 3 to 5 the lower. Neighbours are 460 apart across
        // and 405 down, both more than twice kReach.
        const Place place{(i % 3 - 1) * 460.f, i < 3 ? 175.f : -230.f, 280, 280};
        auto& stereo = Picture(canvas, fmt::format("Image{}", i + 1), {}, place).node().Add<SteroUI>();
        stereo.concentration = 0.35f;
        game.steroUIs.emplace_back(stereo);
    }
    const Node controls = ScreenCanvas(root, "Controls", 10);
    kit::TipLine(controls, "从最近的动物开始，由近到远点击");
    game.winImg = PopsUp(Picture(controls, "Win", "ui/gold_star", {0, 0, 240, 240}).node().Hide());
}

const RegisterScene kScene("lts_zhaoyuanjin", Scene);

}  // namespace

void ShaderController::OnStarted() {
    kit::BeginStereopsis(canvas, stereo_type::kOnGround);
    Init();
}

void ShaderController::Init() {
    rightQueue_.resize(kPlaces);
    std::iota(rightQueue_.begin(), rightQueue_.end(), 0);
    Random().Shuffle(rightQueue_);
    auto animals = kAnimals;
    Random().Shuffle(animals);
    for (int rank = 0; rank < kPlaces; ++rank) {
        SteroUI& stereo = *steroUIs[rightQueue_[rank]];
        stereo.node().Show().Get<Image>().sprite = fmt::format("emoji/{}", animals[rank]);
        stereo.UpdateSprite();
        // Rank 0 gets the full disparity and rank 5 a sixth of it: with 6 pixels the offsets run
        // -6, -5 and so on to -1.
        stereo.offset = -QZController::changeDisPix * (kPlaces - rank) / kPlaces;
    }
}

void ShaderController::OnPointerClick(Vec2 screenPoint) {
    // The layout's positions and kReach are in reference units, so the screen point is converted
    // before distances are taken.
    const Vec2 point = kit::ToReferenceFrame(screenPoint);
    for (int place = 0; place < kPlaces; ++place) {
        const Node animal = steroUIs[place]->node();
        // A place counts whether its animal is still there or was found in this set: a tap on an empty place is as
        // wrong as a tap on the wrong animal.
        if (glm::distance(point, animal.anchoredPosition()) > kReach) continue;
        // Right may deal a new set in the middle of this loop. The later places are then compared
        // with the new queue, but none of them is within reach of the same click.
        place == rightQueue_.front() ? Right(animal) : Wrong(animal);
    }
}

void ShaderController::Right(Node animal) {
    kit::ShowVerdict(animal, true);
    animal.Hide();
    score_.Add(1);
    rightQueue_.pop_front();
    // The disparity step counts whole sets, while the score counts single animals.
    if (!rightQueue_.empty()) return;
    steps_.Right();
    Init();
}

void ShaderController::Wrong(Node animal) {
    kit::ShowVerdict(animal, false);
    // Misses 2, 4, 6 and so on make a step, and those between just end the streak. The count
    // carries over from set to set.
    ++wrongCount_ % kMissesPerStep == 0 ? steps_.Wrong() : steps_.EndStreak();
    // All six move by the same amount, hidden ones included, so their order and the gaps between
    // them stay the same.
    for (const auto& stereo : steroUIs) stereo->offset = -(std::abs(stereo->offset) + GameParam::stereopsis);
}

void ShaderController::LevelWin() {
    constexpr float kShownSeconds = 1.8f;
    kit::PlayEffect("sfx/win");
    winImg.Show();
    After(kShownSeconds, [this] { winImg.Hide(); });
}

void ShaderController::OnFrame() {
    // Once the timer has run out this returns early, so the closing panel is opened a single time.
    if (timer_ <= 0) return;
    timer_ -= Time::delta();
    FrameActions::SetTimeText(ToText(RoundToInt(timer_)));
    if (timer_ <= 0) FrameActions::OpenGameoverPanel(Outcome::Ended);
}

}  // namespace orvanta::near_to_far

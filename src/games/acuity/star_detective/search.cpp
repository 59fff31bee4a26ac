/*
 * Plays one level of the search, from being shown to being hidden. OnEnabled builds the chosen
 * picture and picks the targets; a tap then goes through Choose to a find or a penalty, while
 * OnFrame runs the clock and keeps the zoomed picture in view. A win, a timeout and a quit each
 * clear run_ before they call Finish, so that neither taps nor the clock act on a level that is
 * over.
 */
#include "search.h"

#include "case.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_space.h"

namespace orvanta::star_detective {
namespace {

constexpr float kPictureScale = 0.9f;
constexpr float kPenaltySeconds = 20;
constexpr float kIconPitch = 80;

// The ring closes clockwise as the tween takes fillAmount from 0 to 1. It is returned so that a
// hint can remove it; the ring of a found thing stays until the picture goes.
Node Ring(Node thing, Color color, float fillSeconds) {
    auto& ring = widgets::Picture(thing, "Ring", "ui/ring", {0, 0, 124, 124}, color);
    ring.type = Image::Type::Filled;
    ring.fill = Image::Fill::Clockwise;
    ring.fillAmount = 0;
    Tween(ring.node()).Value(0, 1, fillSeconds, [&ring](float amount) { ring.fillAmount = amount; });
    return ring.node();
}

}  // namespace

void stardetectiveGame::OnEnabled() {
    QZController::UI->OnQuiteGame = [this] {
        run_ = false;
        Finish(false, false);
    };
    run_ = true;
    levelIndex_ = Edata::stardetective_level;
    sizeSlider->value = 1;

    const Node picture = levelParent.Child("Level").SetScale(kPictureScale);
    Case::Load(levelIndex_).Build(picture);
    picture.Add<PointerEvents>().onClick.Add([this](const PointerEvent& event) { Choose(event.position); });

    // Shuffling the list of children and taking the first few gives targets without repeats. at(i)
    // stays in range, since no level seeks more than 11 things and ReadCase refuses a picture with
    // fewer.
    std::vector<Node> things = picture.children();
    Random().Shuffle(things);
    targets_.clear();
    for (int i = 0; i < kTargetCounts[levelIndex_]; ++i) AddTarget(things.at(i));
    // Five targets make the card 5 * 80 + 30 = 430 wide.
    answerParent.Size(targets_.size() * kIconPitch + 30, answerParent.size().y);
}

void stardetectiveGame::OnDisabled() {
    // The handler holds this, so it must not stay behind once the game is hidden.
    if (QZController::UI) QZController::UI->OnQuiteGame = nullptr;
}

void stardetectiveGame::AddTarget(Node thing) {
    // The size is read before the new target is pushed, so the first icon is placed at 20 and the
    // second at 100.
    const widgets::Place place{20 + targets_.size() * kIconPitch, 2, 70, 70, anchor::kLeft};
    const Node icon = widgets::Picture(answerParent, "Icon", thing.ChildAt(0).Get<Image>().sprite, place).node();
    const Node tick = widgets::Picture(icon, "Tick", "ui/circle", {12, -12, 52, 52}, palette::kGreen).node().Hide();
    widgets::Picture(tick, "Mark", "icons/check", {0, 0, 36, 36});
    targets_.push_back({thing, tick});
}

void stardetectiveGame::OnFrame() {
    if (!run_) return;
    time_ -= Time::delta();
    if (std::abs(Input().wheel()) > 0.01f) sizeSlider->SetValue(sizeSlider->value + Input().wheel() * 0.1f);
    // Moves nothing, but applies the slider's zoom and pulls the picture back inside the limits
    // when zooming out shrinks them.
    Pan({0, 0});
    run_ = time_ > 1;
    FrameActions::SetTimeText(std::to_string(run_ ? CeilToInt(time_) : 0));
    if (!run_) Finish(false, true);
}

void stardetectiveGame::Pan(Vec2 by) {
    // Half of what the zoom adds to the picture: at zoom 2 it may move 1500 * 0.9 / 2 = 675 across
    // and 405 down, and at zoom 1 not at all.
    const Vec2 slack = kPictureSize * kPictureScale * (sizeSlider->value - 1) / 2.f;
    levelParent.SetScale(sizeSlider->value).At(glm::clamp(levelParent.anchoredPosition() + by, -slack, slack));
}

void stardetectiveGame::Choose(Vec2 screenPoint) {
    if (!run_) return;
    // Found targets are passed over, so a second tap on one costs time like any other miss.
    for (Target& target : targets_)
        if (!target.found && ContainsScreenPoint(target.thing, screenPoint)) return ChooseRight(target);
    ChooseError(screenPoint);
}

void stardetectiveGame::ChooseRight(Target& target) {
    target.found = true;
    target.tick.Show();
    Ring(target.thing, palette::kRed, 1);
    kit::PlayEffect("sfx/correct");
    if (!std::ranges::all_of(targets_, &Target::found)) return;
    run_ = false;
    Finish(true, true);
}

void stardetectiveGame::ChooseError(Vec2 screenPoint) {
    const Vec2 at = ScreenToLocal(node(), screenPoint);
    widgets::Picture(node(), "Cross", "icons/close", {at.x, at.y, 110, 110}, palette::kRed).node().Destroy(1);
    kit::PlayEffect("sfx/wrong");
    // Only the time changes here; if it has run out, the next OnFrame ends the level.
    time_ -= kPenaltySeconds;
}

void stardetectiveGame::Tip() {
    kit::PlayEffect("sfx/sparkle");
    // The ring takes 2 seconds to close and stays for 1 more.
    for (const Target& target : targets_)
        if (!target.found) Ring(target.thing, palette::kOrange, 2).Destroy(3);
}

void stardetectiveGame::Finish(bool isWin, bool isShow) {
    // A loss opens the game-over panel in either case; isShow only decides whether the map comes
    // back at once.
    if (!isWin) {
        FrameActions::OpenGameoverPanel(Outcome::Lost);
        if (!isShow) Back();
        return;
    }
    // Only a win on the newest open level moves progress on: with the maximum at 2, winning level
    // 2 makes it 3, and winning level 0 again changes nothing.
    if (Edata::stardetective_level_max == levelIndex_) {
        ++Edata::stardetective_level_max;
        Edata::save_stardetective();
    }
    const auto next = [this] {
        time_ = kSeconds;
        Back();
    };
    if (!isShow) return Back();
    FrameActions::OpenLevelCompletePanel(next, "下一关", Tr("第{0}关，恭喜过关", levelIndex_ + 1), true);
}

// Clears the icons and the picture, because OnEnabled adds those of the next level to the same
// parents.
void stardetectiveGame::Back() {
    answerParent.DestroyChildren();
    levelParent.DestroyChildren();
    map.Show();
    node().Hide();
}

}  // namespace orvanta::star_detective

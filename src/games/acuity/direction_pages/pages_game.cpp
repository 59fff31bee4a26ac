/*
 * Runs a timed reading of pages: each answer marks the current cell, scores and moves the cursor
 * on, and the last cell turns the page. Turning draws new directions, shrinks the cells and starts
 * again at the first. Keys, the arrow pad and the page buttons all end in the same few methods.
 */
#include "pages_game.h"

#include "games/kit/feedback.h"

namespace orvanta::direction_pages {
namespace {

using kit::Direction;

constexpr float kShrinkPerPage = 0.8f;
// The button still works on page 15 and leads to 16, where it is disabled. Answering all cells
// turns further pages even then.
constexpr int kLastPageToSkip = 15;
constexpr int kRightPoints = 2, kWrongPoints = -1;
constexpr const char* kShapes[] = {"fish", "rocket", "plane", "arrow"};
/// The first one that is pressed counts.
constexpr std::pair<Key, Direction> kKeys[] = {{Key::Up, Direction::Up},
                                               {Key::Left, Direction::Left},
                                               {Key::Down, Direction::Down},
                                               {Key::Right, Direction::Right}};

}  // namespace

void GameController::OnStarted() {
    kit::BeginTraining(gameCanvas);
    score_.Show();
    TurnTo(1);
}

void GameController::OnFrame() {
    // Once the time is used up nothing below runs again, so the panel opens once and keys are
    // ignored.
    if (timer_ <= 0) return;
    timer_ = std::max(timer_ - Time::delta(), 0.f);
    // The cast drops the fraction, so 59.9 is shown as 59.
    FrameActions::SetTimeText(std::to_string(static_cast<int>(timer_)));
    if (timer_ <= 0) return FrameActions::OpenGameoverPanel(Outcome::Ended);
    for (const auto& [key, direction] : kKeys)
        if (Input().KeyDown(key)) return Answer(direction);
}

void GameController::Answer(Direction direction) {
    // Has to be read first, since moving on changes the cell and may redraw the directions.
    const bool right = direction == wanted();
    gameObjects[current_].Find("Mark").Show().Get<Image>().sprite = right ? "mark_tick" : "mark_cross";
    kit::PlayVerdict(right);
    score_.Add(right ? kRightPoints : kWrongPoints);
    FanYe.Show();
    // With 15 cells, index 13 moves on to 14, and 14 turns the page.
    if (current_ + 1 < gameObjects.size())
        PointAt(current_ + 1);
    else
        TurnTo(Jieduan_Score + 1);
}

void GameController::LastAddClick() {
    if (Jieduan_Score > 1) TurnTo(Jieduan_Score - 1);
}

void GameController::TurnTo(int page) {
    Jieduan_Score = page;
    btnNextPage->interactable = page <= kLastPageToSkip;
    FrameActions::SetTitleAndValue3("关卡", std::to_string(page), SlotIcon::Level);
    kit::PlayEffect("sfx/flip");
    // Refilled in the order of the cells, so that both lists share one index.
    directions_.clear();
    for (Node cell : gameObjects) {
        directions_.push_back(Random().Pick(kit::kDirections));
        // Computed from the page number and not from the last scale, so going back enlarges again:
        // page 3 has 0.512, page 2 has 0.64.
        cell.SetScale(std::pow(kShrinkPerPage, static_cast<float>(page))).Find("Mark").Hide();
        const Node picture = cell.Find("Picture").SetAngle(kit::AngleOf(directions_.back()));
        // The shapes repeat after four pages, so page 5 shows the fish again.
        picture.Get<Image>().sprite = kShapes[(page - 1) % std::size(kShapes)];
    }
    PointAt(0);
}

void GameController::PointAt(size_t cell) {
    current_ = cell;
    cursor.At(gameObjects[cell].anchoredPosition());
}

}  // namespace orvanta::direction_pages

/*
 * Runs the pictures one after another, each as a chain of clicks. SelectGameScene takes a random
 * picture off the list and DisplayPoint shows one random dot of it; PointClick lights that dot and
 * calls DisplayPoint again. Once unclicked_ is empty, EndPicture reveals the picture, adds its
 * score and goes back to SelectGameScene, which ends the game as won when no picture is left.
 */
#include "reveal_picture.h"

#include "games/kit/feedback.h"

namespace orvanta::Games_tss_008 {
namespace {

constexpr float kLineWidth = 8;
constexpr Color kLineColor = palette::Lighter(palette::kBlue, 0.5f).WithAlpha(0.7f);

}  // namespace

void Twinkle::OnFrame() {
    constexpr float kRadiansPerSecond = 2 * kPi;
    // The alpha swings between 0.2 and 1.0 once a second, so a waiting star never fades out
    // entirely.
    node().Get<Image>().color.a = 0.6f + 0.4f * std::sin(Time::elapsed() * kRadiansPerSecond);
}

void MainAction::OnStarted() {
    QZController::SwitchToOld();
    QZController::InitUI();
    QZController::StartTime();
    SelectGameScene();
}

void MainAction::OnFrame() {
    if (Input().KeyDown(Key::Space)) PutPictureAway();
    // This runs on during the waits of EndPicture too: a picture clicked through in one second
    // brings about 1794, not 1799. It stops at 0, so a slow picture takes nothing from the total.
    score_max_ = std::max(score_max_ - Time::delta(), 0.f);
}

void MainAction::SelectGameScene() {
    if (gameSceneGroup.empty()) return FrameActions::OpenGameoverPanel(Outcome::Won);
    const Node group = Random().Pick(gameSceneGroup).Show().MoveToLast();
    std::erase(gameSceneGroup, group);
    pointGroup_ = group.Find("PointGroup");
    bgImage_ = group.Find("BgImage").Hide();
    movePoint_ = group.Find("MovePoint");
    lines_ = group.Find("Lines");
    unclicked_ = pointGroup_.children();
    for (Node dot : unclicked_) dot.Hide();
    score_max_ = kFullScore;
    DisplayPoint();
}

void MainAction::DisplayPoint() {
    if (unclicked_.empty())
        Start(EndPicture());
    else
        Random().Pick(unclicked_).Show();
}

void MainAction::PointClick(Node star) {
    auto& twinkle = star.Get<Twinkle>();
    // A lit star ignores further clicks; otherwise a second click would bring up another dot
    // early.
    if (!twinkle.live()) return;
    // Has to stop before the colour is set below, or the next frame would overwrite the alpha.
    twinkle.SetEnabled(false);
    std::erase(unclicked_, star.parent());
    JoinLitNeighbours(star.parent());
    auto& image = star.Get<Image>();
    image.color = colors::kWhite;
    image.raycastTarget = false;  // or it could cover a neighbour
    kit::Pulse(star.parent());
    kit::PlayEffect("sfx/sparkle");
    DisplayPoint();
}

void MainAction::JoinLitNeighbours(Node dot) const {
    const std::vector<Node> dots = pointGroup_.children();
    const auto count = static_cast<std::ptrdiff_t>(dots.size());
    const auto at = std::ranges::find(dots, dot) - dots.begin();
    // The steps lead to the previous and the next dot, and the outline is closed. Going back is
    // count - 1 rather than -1 to keep the index from turning negative: from dot 0 of 10 it gives
    // 9. A line is drawn when the later of its two ends is lit, hence once.
    for (const std::ptrdiff_t step : {count - 1, std::ptrdiff_t{1}}) {
        const Node neighbour = dots[(at + step) % count];
        if (neighbour == dot || std::ranges::find(unclicked_, neighbour) != unclicked_.end()) continue;
        const Vec2 from = dot.anchoredPosition(), along = neighbour.anchoredPosition() - from;
        const Vec2 middle = from + along / 2.f;
        widgets::Pill(lines_, "Line", {middle.x, middle.y, glm::length(along), kLineWidth}, kLineColor)
            .node()
            .SetAngle(AngleOf(along));
    }
}

void MainAction::PutPictureAway() const { Tween(bgImage_).Move(movePoint_.position(), 1).And().Scale(0.2f, 1); }

Routine MainAction::EndPicture() {
    bgImage_.Show();
    kit::PlayEffect("sfx/win");
    co_await Seconds(3);
    pointGroup_.Hide();
    lines_.Hide();
    PutPictureAway();
    co_await Seconds(2);
    // Added before SelectGameScene, which resets score_max_ for the next picture or ends the game.
    TreatManager::LastGameScore += RoundToInt(score_max_);
    SelectGameScene();
}

}  // namespace orvanta::Games_tss_008

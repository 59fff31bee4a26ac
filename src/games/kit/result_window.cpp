/*
 * Builds a hidden result window and words it for a win or a loss. `Init` comes before `SetState`,
 * which needs to know whether the level is the last to choose the message and the button's text.
 * `SetState` may also open a panel of the surrounding frame and then fits the window beside it.
 * Going on, from either the window's button or the frame's, ends in `NextLevelBtnClick`.
 */
#include "games/kit/result_window.h"

#include "core/look/filter_safe.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "games/kit/end_menu.h"
#include "games/kit/game.h"
#include "games/kit/play.h"
#include "games/kit/scenery.h"
#include "mainscene/frame/ui_frame.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {
namespace {

constexpr widgets::Place kButton{200, -120, 360, 120};
/// Without its buttons, beside the frame's card.
constexpr Vec2 kBesideSize{920, 320};

}  // namespace

ResultWindow& ResultWindow::Add(Node canvas, Sequel sequel) {
    const Node panel = widgets::Dialog(canvas, "ResultWindow", "", {920, 500});
    // The component sits on the dialog's outer node, not on the panel, so hiding it takes the
    // shade away together with the panel.
    auto& window = panel.parent().Hide().Add<ResultWindow>();
    window.sequel_ = sequel;
    // The dark plate keeps pure red and pure green legible.
    widgets::Box(panel, "Plate", {0, 80, 760, 190}, palette::kNight);
    window.message_ = widgets::Label(panel, "Message", "", {0, 80, 700, 160}, {.size = 88});

    const auto button = [panel](const char* name, const char* text, Color crayon, widgets::Action action) {
        return widgets::FilterSafe(widgets::TextButton(panel, name, text, kButton, std::move(action)).node(), crayon);
    };
    const char* restartText = sequel == Sequel::GameOverPanel ? "重新开始" : "再玩一次";
    window.reStartBtn_ =
        button("Restart", restartText, palette::kOrange, [] { PlayHost::Current().Replay(); }).At(0, kButton.y);
    window.nextLevelBtn_ =
        button("NextLevel", "下一关", palette::kGreen, [&window] { window.NextLevelBtnClick(); }).Hide();
    InOwnColors(window.node());
    return window;
}

void ResultWindow::Init(int level, int lastLevel) {
    level_ = level;
    // With the default last level of 4, level 3 leads on to 4, while 4 or anything above counts as
    // the end and leads back to 0.
    isEndLevel_ = level >= lastLevel;
}

void ResultWindow::SetMsgTxt(std::string_view text) { message_->text = Tr(text); }

void ResultWindow::SetState(bool isWin) {
    // Without a next level to offer, a win reads the same on the last level as on the others, and
    // the restart button moves to the middle.
    const bool offersNext = isWin && sequel_ != Sequel::GameOverPanel;
    SetMsgTxt(!isWin ? "您输了" : offersNext && isEndLevel_ ? "您通关了" : "您赢了");
    message_->color = isWin ? Color{0, 1, 0} : Color{1, 0, 0};
    reStartBtn_.At(offersNext ? -kButton.x : 0, kButton.y);
    nextLevelBtn_.SetActive(offersNext).Find("Text").Get<Text>().text = Tr(isEndLevel_ ? "重新开始" : "下一关");

    if (sequel_ == Sequel::GameOverPanel)
        PlayHost::Current().OpenGameOver(isWin ? Outcome::Won : Outcome::Lost, "游戏结束");
    if (sequel_ == Sequel::LevelCompletePanel && isWin)
        PlayHost::Current().OpenLevelComplete([this] { NextLevelBtnClick(); }, "下一关", "你真棒！", true);
    // Comes after the panels are opened, because it looks at whether one of them is active and
    // otherwise leaves the window as it is.
    StandBesideFrameCard();
}

void ResultWindow::StandBesideFrameCard() {
    if (!QZController::UI) return;
    const UIFrame& frame = *QZController::UI;
    if (!frame.GameOverPanel.activeSelf() && !frame.levelCompletePanel.activeSelf()) return;
    // Its own shade would dim the card, and take the presses meant for the card's buttons.
    auto& shade = node().Get<Image>();
    shade.color = shade.color.WithAlpha(0);
    shade.raycastTarget = false;
    kit::StandBesideFrameCard(*this, node());
    reStartBtn_.Hide();
    nextLevelBtn_.Hide();
    const Node panel = node().Find("Panel");
    panel.Size(kBesideSize).At(0, 0);
    panel.Find("Plate").At(0, 0);
    panel.Find("Message").At(0, 0);
    // The card springs up to its own size when shown, so the window as a whole takes the scale that fits the room.
    const Vec2 room = node().size();
    // The tighter side decides, and the 1 keeps the window from growing: a room of 690 x 400 gives
    // min(1, 0.75, 1.25) = 0.75.
    node().SetScale(std::min({1.f, room.x / kBesideSize.x, room.y / kBesideSize.y}));
}

void ResultWindow::NextLevelBtnClick() {
    const int next = isEndLevel_ ? 0 : level_ + 1;
    if (!progressKey.empty()) Preferences::SetInt(progressKey, next);
    // Hidden before the event is raised, so that a listener which shows the window again is not
    // undone; the progress is stored by then too.
    node().Hide();
    onNextLevel(next);
}

}  // namespace orvanta::kit

/*
 * Builds the controls of play and the pause menu over one game and shows one or the other.
 * EnterPlay and EnterMenu switch the panels together with the game's isPause, which its frame loop
 * obeys. Play starts by itself shortly after the scene does, and the camera glides between the
 * sizes for menu and play. Scores are read from the game each frame, so no event has to announce
 * them.
 */
#include "blocks_menu.h"

#include "core/look/filter_safe.h"
#include "engine/platform/screen.h"
#include "games/kit/rules_card.h"

namespace orvanta::falling_blocks {
namespace {

using namespace widgets;

constexpr float kPlaySize = 14, kNarrowPlaySize = 15.2f, kMenuSize = 18.48f, kSlideSeconds = 0.5f;
constexpr int kNarrowScreen = 1400;

void SetViewSize(float size) {
    // Without a live stereo controller the scene's own main camera is resized, if there is one.
    if (SteroController::_instance->live())
        SteroController::SetOrthographicSize(size);
    else if (Camera* own = Camera::Main())
        own->orthographicSize = size;
}

Node RoundButton(Node parent, const char* name, const char* icon, Place place, Color color, Action action) {
    return FilterSafe(IconButton(parent, name, icon, place, std::move(action)).node(), color);
}

}  // namespace

BlocksMenu& BlocksMenu::Add(Node canvas, BlocksGame& game) {
    auto& menu = canvas.Add<BlocksMenu>();
    // The panels read the game's variant while they are built, so the game must be set first.
    menu.game_ = game;
    menu.BuildGamePanel(canvas);
    menu.BuildMenu(canvas);
    return menu;
}

void BlocksMenu::BuildGamePanel(Node canvas) {
    gameUI_ = Group(canvas, "GameUI");
    RoundButton(gameUI_, "Pause", "icons/pause", {40, -150, 120, 120, anchor::kTopLeft}, palette::kOrange,
                [this] { EnterMenu(); });
    const Node plate = Pill(gameUI_, "Best", {176, -170, 250, 80, anchor::kTopLeft}, palette::kPaper).node();
    best_ = Label(plate, "Text", "", {0, 0, 220, 70}, {.size = 34});
    // An arrow only records a request. The game acts on it in its next unpaused frame.
    const Node pad = kit::ArrowPad(gameUI_, [this](kit::Direction direction) { game_->Request(direction); });
    pad.Find("Up/Icon").Get<Image>().sprite = "icons/replay";
    if (game_->variant.rulesCard) kit::AddRulesCard(gameUI_, {}, {50, -300});
}

void BlocksMenu::BuildMenu(Node canvas) {
    const Node panel = Dialog(canvas, "MenuUI", "休息一下", {900, 560});
    // Dialog returns the inner panel. Its parent is hidden and shown, so the whole dialog goes
    // with it.
    menuUI_ = panel.parent().Hide();
    FilterSafe(panel.Find("Title"), palette::kOrange);
    records_ = Label(panel, "Records", "", {0, 70, 760, 220}, {.size = 44});

    const auto place = [](float x, float size = 130) { return Place{x, -150, size, size}; };
    RoundButton(panel, "Start", "icons/play", place(-290, 170), palette::kGreen, [this] { EnterPlay(); });
    // Restart empties the well but leaves the game paused, so EnterPlay has to follow.
    RoundButton(panel, "Restart", "icons/replay", place(-80), palette::kBlue, [this] {
        game_->Restart();
        EnterPlay();
    });
    // The panel is captured by value because the button calls this long after BuildMenu has
    // returned.
    RoundButton(panel, "Audio", "icons/sound_on", place(110), palette::kTeal, [this, panel] {
        game_->isMute = !game_->isMute;
        panel.Find("Audio/Icon").Get<Image>().sprite = game_->isMute ? "icons/sound_off" : "icons/sound_on";
    });
    RoundButton(panel, "ClearData", "icons/trash", place(300), palette::kPink, [this] {
        // The blocks in the well stay. The event comes after the zeros are set, so its listeners
        // read the cleared values.
        game_->score = game_->highScore = game_->numbersGame = 0;
        onDataReset();
    });
}

void BlocksMenu::OnStarted() {
    SetViewSize(kMenuSize);
    After(
        0.2f, [this] { EnterPlay(); }, "begin");
}

void BlocksMenu::OnFrame() {
    best_->text = Tr("最高分：{}", game_->highScore);
    if (menuUI_.activeSelf())
        records_->text = Tr("得分：{}\n最高分：{}\n游戏次数：{}", game_->score, game_->highScore, game_->numbersGame);
}

void BlocksMenu::EnterPlay() {
    menuUI_.Hide();
    gameUI_.Show();
    game_->isPause = false;
    game_->Sound("sfx/start");
    FrameActions::SetScoreText(game_->score);
    // A larger size shows more of the scene: on a screen up to 1400 wide this stage gets 15.2
    // instead of 14.
    const bool narrow = game_->variant.stage == TreatmentType::SimultaneousVision && Screen::width <= kNarrowScreen;
    ZoomTo(narrow ? kNarrowPlaySize : kPlaySize);
}

void BlocksMenu::EnterMenu() {
    // A pause within the first 0.2 seconds would otherwise be undone when the delayed EnterPlay
    // ran.
    CancelCalls("begin");
    gameUI_.Hide();
    menuUI_.Show();
    game_->isPause = true;
    // In the other stages the camera keeps the size it has in play.
    if (game_->variant.stage == TreatmentType::VisualStimulation) ZoomTo(kMenuSize);
}

void BlocksMenu::ZoomTo(float size) {
    // Two running tweens would both set the size. The new one starts from the current size, so an
    // interrupted zoom goes on without a jump.
    zoom_.Kill();
    zoom_ = Tween(node()).Value(Camera::Main()->orthographicSize, size, kSlideSeconds, SetViewSize);
}

}  // namespace orvanta::falling_blocks

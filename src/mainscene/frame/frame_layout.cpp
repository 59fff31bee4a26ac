/*
 * Builds the node tree of the in-game frame and hands its nodes to `UIFrame`. The component is
 * added before the rest, because the builders store their nodes in its fields and the buttons'
 * actions hold a reference to it. Whatever a switch shows or hides is put in that switch's
 * `parts`, and starts hidden if it is a slot, a corner button or the arrow pad. Panels start
 * hidden as well and are opened by `FrameActions`, which finds the texts inside them by path, so
 * node names here have to match the paths there.
 */
#include "core/gamepad/pad_menu.h"
#include "core/panels/rank_list.h"
#include "core/startup/loading.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mainscene/frame/frame_look.h"
#include "mainscene/frame/frame_ring.h"
#include "mainscene/frame/parameter_boxes.h"
#include "mainscene/frame/ui_frame.h"

namespace orvanta {
namespace {

using namespace widgets;
using namespace frame_look;

/// A star not earned is the gold one, faint on the card.
constexpr Color kUnearnedStar = colors::kWhite.WithAlpha(0.28f);

Node CornerRow(Node canvas, std::string name, Vec2 corner, float spacing) {
    // Offsets count from the corner, so the right-hand row needs a negative one to stay on the
    // screen.
    const float inset = corner == anchor::kTopLeft ? kMargin : -kMargin;
    Node node = Group(canvas, std::move(name), {inset, -10, 1200, kButtonSize, corner});
    auto& row = node.Add<RowLayout>();
    row.spacing = spacing;
    // The corner's own x packs the row towards its side of the screen.
    row.alignment = {corner.x, 0.5f};
    return node;
}

void Slots(Node canvas, UIFrame& frame) {
    frame.LeftTop = CornerRow(canvas, "LeftTop", anchor::kTopLeft, kMargin);
    // Hides the new slot, files it under its switch and returns it, so the frame's field and the
    // switch refer to the same node.
    const auto add = [&frame](const char* name, FrameSwitch& shows) {
        return shows.parts.emplace_back(frame.LeftTop.Child(name, Slot).Hide());
    };
    frame.TimeText = add("Time", frame.EnableTimeText);
    frame.ScoreText = add("Score", frame.EnableScoreText);
    frame.GuanKaText = add("GuanKa", frame.EnableGuanKaText);
}

/// A cross on the corner of a sound switch.
Node MuteMark(Node button) {
    Node mark = Picture(button, "closeSound", "ui/circle", {26, -22, 40, 40}, palette::kInk).node();
    Picture(mark, "Cross", "icons/close", {0, 0, 24, 24});
    return mark.Hide();
}

void Buttons(Node canvas, UIFrame& frame) {
    frame.RightTop = CornerRow(canvas, "RightTop", anchor::kTopRight, 0);
    frame.ring = frame.RightTop.Add<FrameRing>();
    const auto add = [&frame](const char* name, const char* icon, Color crayon, FrameSwitch& shows, Action press) {
        const std::string position = "Position" + std::to_string(frame.RightTop.childCount() + 1);
        // Each slot goes in front of the earlier ones, so `QuitGame`, added first, ends up
        // rightmost and the voice switch leftmost. The slot is hidden rather than the button in
        // it, so the switch governs the whole place in the row.
        Node slot = frame.RightTop.Child(position).Size(100, kButtonSize).MoveToFirst().Hide();
        Node button = RoundButton(slot, name, icon, crayon, press);
        shows.parts.push_back(slot);
        // The ring gets the same action as the button, so `press` is copied above and not moved.
        frame.ring->Add(button, press);
        return button;
    };
    // Besides its normal press, this button tells the frame as soon as the pointer goes down on
    // it.
    add("QuitGame", "icons/home", palette::kRed, frame.EnableCloseBtn, UIFrame::BackMainGame)
        .Add<PointerEvents>()
        .onDown.Add([&frame](const PointerEvent&) { frame.OnBtnQuitDown(); });
    add("HelpTipsBtn", "icons/help", palette::kBlue, frame.EnableTipsPanel, UIFrame::OpenHelpTips);
    add("RankTipsBtn", "icons/rank", palette::kYellow, frame.EnableRankPanel, UIFrame::OpenRankPanel);
    // Both sound switches are named "StopTips", so the name alone cannot tell them apart; the
    // frame keeps their marks in two fields.
    frame.stopBgSoundImage = MuteMark(
        add("StopTips", "icons/music", palette::kPurple, frame.EnableBgSound, [&frame] { frame.StopBgSound(); }));
    frame.stopSoundImage =
        MuteMark(add("StopTips", "icons/voice", palette::kGreen, frame.EnableStopTips, [&frame] { frame.StopTips(); }));
    // A function, so the software type is looked up when asked for and not fixed while the frame
    // is built. It bears on all parts of this switch, including the rank button on the game-over
    // card.
    frame.EnableRankPanel.available = [] { return Loading::softWareType != SoftwareType::Offline; };
}

Node ArrowPad(Node canvas) {
    constexpr float kReach = 110, kSize = 120;
    const struct {
        const char *name, *icon;
        Vec2 side;
    } arrows[] = {{"Left", "icons/arrow_left", {-1, 0}},
                  {"Right", "icons/arrow_right", {1, 0}},
                  {"Up", "icons/arrow_up", {0, 1}},
                  {"Down", "icons/arrow_down", {0, -1}}};
    // The pad is 2 * 110 + 120 = 340 units a side. An arrow centred 110 from the middle and 60
    // from its centre to its edge ends at 170, exactly on the pad's border.
    Node pad = Group(canvas, "ArrowPad", {30, 120, 2 * kReach + kSize, 2 * kReach + kSize, anchor::kBottomLeft});
    for (const auto& arrow : arrows) {
        const Place place{arrow.side.x * kReach, arrow.side.y * kReach, kSize, kSize};
        FilterSafe(IconButton(pad, arrow.name, arrow.icon, place).node(), palette::kTeal);
    }
    return pad.Hide();
}

/// Returns the card; its parent is what is shown and hidden.
Node ModalPanel(Node panels, std::string name, std::string_view title, Vec2 size, Color crayon, Action close = {}) {
    Node card = Dialog(panels, std::move(name), "", size, close);
    // Without a `close` action the menu has nothing to dismiss with, so the game-over and
    // level-complete cards are left through their own buttons.
    card.parent().Hide().With<Modal>().Add<PadMenu>().dismiss = close;
    FilterSafe(Title(card, title).node().parent(), crayon);
    if (close) FilterSafe(card.Find("Close"), palette::kRed);
    return card;
}

// The card must come from `ModalPanel`, whose parent node holds the `PadMenu`. Buttons join that
// menu in the order of the calls, which is what `first` counts by.
Node PanelButton(Node card, std::string name, std::string_view text, float x, Color crayon, Action press) {
    Node button = TextButton(card, std::move(name), text, {x, 50, 270, 112, anchor::kBottom}, std::move(press)).node();
    card.parent().Get<PadMenu>().buttons.push_back(button);
    return FilterSafe(button, crayon);
}

Node Stars(Node card, float y) {
    // One group of no size: the stars' places count from a single point, and
    // `OpenLevelCompletePanel` shows or hides all three through "Panel/Stars".
    Node stars = Group(card, "Stars", {0, y, 0, 0});
    Floats(Picture(stars, "Left", "ui/gold_star", {-185, -20, 150, 150}).node().SetAngle(15), 6, 2.2f);
    Floats(Picture(stars, "Middle", "ui/gold_star", {0, 10, 200, 200}).node(), 8, 2.6f);
    Floats(Picture(stars, "Right", "ui/gold_star", {185, -20, 150, 150}).node().SetAngle(-15), 6, 2.4f);
    return stars;
}

void HelpPanel(Node panels, UIFrame& frame) {
    // Shared by the cross, the gamepad's dismissal and the OK button, so each of them closes the
    // panel in the same way.
    const Action close = [&frame] { frame.CloseHelpTips(); };
    Node card = ModalPanel(panels, "TipsPanel", "玩法说明", {1240, 700}, palette::kBlue, close);
    frame.TipsPanel = card.parent();
    Floats(Picture(card, "Owl", "ui/owl", {50, 30, 270, 293, anchor::kLeft}).node());
    frame.TipsText = Label(card, "Tips", "", {-70, 50, 820, 410, anchor::kRight}, {.size = 42, .bold = false});
    PanelButton(card, "Listen", "再听一遍", -160, palette::kBlue, [&frame] { frame.PlayHelpTips(); });
    PanelButton(card, "OK", "知道了", 160, palette::kGreen, close);
    // "Listen" is entry 0 and "OK" entry 1, so the menu starts on "OK". Adding a button before
    // them shifts this number.
    frame.TipsPanel.Get<PadMenu>().first = 1;
}

void RankPanel(Node panels, UIFrame& frame) {
    frame.RankPanel = RankDialog(panels, "RankPanel");
    // Closing goes through the frame, as opening does, since `OpenRankPanel` has also paused the
    // game.
    frame.RankPanel.Get<RankList>().close = [&frame] { frame.CloseRankPanel(); };
}

/// The owl on the left; on the right the stars, the score with the mark of a new best, and a word for the child.
/// `UIFrame::ShowPlayResult` fills them in.
void GameOverPanel(Node panels, UIFrame& frame) {
    Node card = ModalPanel(panels, "GameOverPanel", "", {1040, 600}, palette::kOrange);
    frame.GameOverPanel = card.parent().With<AudioSource>();
    Picture(card, "Glow", "ui/glow", {-300, 50, 400, 400}, Pastel(palette::kYellow));
    Floats(Picture(card, "Owl", "ui/owl", {-300, 55, 240, 260}).node());

    Node stars = Group(card, "Stars", {150, 140, 0, 0});
    const struct {
        const char* name;
        Place place;
        float angle;
    } kStars[] = {
        {"Left", {-150, -22, 120, 120}, 14}, {"Middle", {0, 8, 160, 160}, 0}, {"Right", {150, -22, 120, 120}, -14}};
    for (const auto& star : kStars) {
        // The tilt sits on the group, so the faint star and the gold one above it line up. Hiding
        // "Gold" uncovers the unearned star.
        Node place = Group(stars, star.name, star.place).SetAngle(star.angle);
        Picture(place, "Empty", "ui/gold_star", {0, 0, star.place.width, star.place.height}, kUnearnedStar);
        Floats(Picture(place, "Gold", "ui/gold_star", {0, 0, star.place.width, star.place.height}).node(), 5, 2.4f);
    }
    Label(card, "Score", "", {150, 2, 560, 96}, {.size = 64});
    Node record = Pill(card, "Record", {395, 62, 200, 56}, Pastel(palette::kPink)).node().SetAngle(-8);
    Label(record, "Text", "新纪录！", {0, 0, 180, 48}, {.size = 30});
    Label(card, "Message", "", {150, -78, 560, 70}, {.size = 42, .bold = false});

    // Centres 310 apart and widths of 270 leave 40 between the buttons, and the row spans -445 to
    // 445 on a card 1040 wide.
    PanelButton(card, "BackBtn", "返回", -310, palette::kBlue, UIFrame::BackMainGame);
    PanelButton(card, "RetryBtn", "再玩一次", 0, palette::kGreen, UIFrame::ReplayGame);
    // The same switch as the corner's rank button, so both come and go together.
    frame.EnableRankPanel.parts.push_back(
        PanelButton(card, "RankBtn", "排行榜", 310, palette::kYellow, UIFrame::OpenRankPanel));
    // Starts on "RetryBtn", the second button added.
    frame.GameOverPanel.Get<PadMenu>().first = 1;
}

void LevelCompletePanel(Node panels, UIFrame& frame) {
    Node card = ModalPanel(panels, "LevelCompletePanel", "", {860, 640}, palette::kPink);
    // `PlayJingle` fetches its source from this node, so it has to be here before the panel first
    // opens.
    frame.levelCompletePanel = card.parent().With<AudioSource>();
    Stars(card, 115);
    // The owl takes the same place as the stars; `OpenLevelCompletePanel` makes just one of the
    // two active.
    Floats(Picture(card, "Owl", "ui/owl", {0, 120, 200, 217}).node());
    Label(card, "Content", "", {0, -65, 740, 130}, {.size = 52});
    // Wider than the usual 270, as the game supplies the text when the panel opens.
    PanelButton(card, "Button", "", 0, palette::kGreen, [&frame] { frame.OnLevelButtonClick(); }).Size(360, 112);
}

}  // namespace

void FrameTemplate(Node root) {
    Node canvas = ShellCanvas(root, "UIFrame", order::kFrame);
    auto& frame = canvas.Add<UIFrame>();
    frame.parameters = canvas.Child("Parameters", ParameterBoxesTemplate).Get<ParameterBoxes>();
    frame.RHSButtons = frame.parameters->vergence.buttons;
    frame.ArrowPad = frame.EnableArrowPad.parts.emplace_back(ArrowPad(canvas));

    // The slots and buttons lie above the panels' shade, so they stay readable and live.
    Node panels = Group(canvas, "Panels");
    Slots(canvas, frame);
    Buttons(canvas, frame);
    // The panels share one group, so `MoveToLast` lifts an opening panel above the others but not
    // above the slots and buttons.
    HelpPanel(panels, frame);
    RankPanel(panels, frame);
    GameOverPanel(panels, frame);
    LevelCompletePanel(panels, frame);
}

}  // namespace orvanta

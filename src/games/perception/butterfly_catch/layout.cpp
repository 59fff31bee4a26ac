/*
 * Builds the scene that LevelManager runs: background, music, butterfly templates, the bar with
 * clock, count and buttons, and the net. Scene adds the manager first and then fills its
 * references, Bar supplying the two labels. The templates are only recipes here; butterflies come
 * into being when GetTarget instantiates one.
 */
#include "butterfly_game.h"
#include "games/kit/frame_button.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::butterfly_catch {
namespace {

constexpr float kButterflySize = 130, kNetSize = 170;
constexpr const char* kSheets[] = {"butterfly_blue", "butterfly_orange", "butterfly_pink"};

// The sheet is captured by value because the builder runs later, after Scene has returned.
Template Butterfly(std::string sheet) {
    return {"Butterfly", [sheet](Node butterfly) {
                butterfly.Size(Vec2{kButterflySize});
                // Offset 0.66, 0 rounds to column 2 of row 0, so the blue one starts as
                // "butterfly_blue_0_2".
                butterfly.Add<Image>(CellSprite(sheet, kWingOffsets[0]));
                butterfly.Add<Button>().tints = Selectable::kNoTints;
                auto& target = butterfly.Add<HdTarget>();
                target.sheet = sheet;
                target.KillSound = "catch";
            }};
}

void Bar(Node canvas, LevelManager& game) {
    const Node bar = widgets::Group(canvas, "Bar", {20, -488, 760, 96});
    const Node info = widgets::Pill(bar, "Info", {-150, 0, 400, 76}, palette::kPaper).node();
    const widgets::TextStyle style{.size = 36, .color = palette::kInk};
    widgets::Picture(info, "Clock", "icons/clock", {-150, 0, 44, 44}, palette::kInk);
    // Both labels start empty; StartLevelMove writes their first texts.
    game.HudTime = widgets::Label(info, "Time", "", {-70, 0, 110, 60}, style);
    widgets::Picture(info, "Caught", "emoji/butterfly", {40, 0, 52, 52});
    game.HudScore = widgets::Label(info, "Score", "", {120, 0, 100, 60}, style);
    using enum kit::GameGlobalBtn::Btn_Type;
    const struct {
        const char* name;
        const char* icon;
        float x;
        Color color;
        kit::GameGlobalBtn::Btn_Type type;
    } buttons[] = {{"Replay", "icons/replay", 120, palette::kOrange, RePlay},
                   {"Rank", "icons/rank", 230, palette::kYellow, Rank},
                   {"Quit", "icons/home", 340, palette::kRed, Quit}};
    for (const auto& button : buttons)
        widgets::IconButton(bar, button.name, button.icon, {button.x, 4, 96, 96}, {}, button.color)
            .node()
            .Add<kit::GameGlobalBtn>(button.type);
}

void Scene(Node root) {
    const Node canvas = widgets::ScreenCanvas(root);
    kit::AsBackground(widgets::Backdrop(canvas, "flower_meadow").node());

    auto& game = root.Add<LevelManager>();
    game.canvas = canvas.Get<Canvas>();
    game.BgmPlayer = kit::AddMusic(root, "music/butterfly_waltz");
    game.OverSound = "sfx/lose";
    game.Content = widgets::Group(canvas, "Content");
    // The order fixes what TemplateOf's results mean: 0 is blue, 1 orange and 2 pink.
    for (int kind = 0; kind < 3; ++kind) game.HdTemplates[kind] = Butterfly(kSheets[kind]);
    Bar(canvas, game);

    const Node net = widgets::Picture(canvas, "Net", "net", {0, 0, kNetSize, kNetSize}).node();
    // The net sits under the pointer, so it must let taps through to the butterflies. The pivot is
    // the point of the picture that follows the pointer and that the swing turns about.
    net.SetPivot({0.3f, 0.75f}).Get<Image>().raycastTarget = false;
    net.Add<BuHuDieWangDou>();
}

const RegisterScene kScene("butterfly_catch", Scene);

}  // namespace
}  // namespace orvanta::butterfly_catch

#include <fmt/format.h>

#include "blocks.h"
#include "core/look/filter_safe.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "games/kit/game.h"
#include "runner_game.h"
#include "treatment/scene_manager.h"
#include "treatment/treat_manager.h"

namespace orvanta::side_runner {
namespace {

constexpr int kStimulationStage = 4;
/// Drawing order in the world: the ground, the coins over it, the runner in front.
constexpr int kGroundOrder = 1, kCoinOrder = 2, kRunnerOrder = 3;
/// The ground's picture reaches this far down, past the bottom of the widest view.
constexpr float kGroundDepth = 6;
/// The pit: whoever falls this far below the ground is out.
constexpr float kPitTop = -1.6f;
/// A lift sinks this far below the ground and rises back, turning every this many seconds.
constexpr float kLiftDrop = 1, kLiftTurn = 1.2f;
constexpr float kCoinRadius = 0.35f;
/// The runner's body: a capsule on its feet.
constexpr Vec2 kRunnerSize{0.8f, 1.6f};
constexpr float kButton = 130;

void Sky(Node part, float scroll) {
    const Node sky = part.Child("01_Sky").At(15, 3.5f, 30).SetScale(Vec3{64, 24, 1});
    auto& look = AddMesh(sky, primitives::Quad(), colors::kWhite);
    look.texture = "sky";
    look.textureScale = {2, 1};
    look.lit = false;
    look.sortingOrder = -100;
    sky.Add<Wujinxiaoqiu_Scroll_Mapping>().ScrollSpeed = scroll;
    // Under visual stimulation the moving gratings show in its place.
    if (TreatManager::currentStage == kStimulationStage) look.SetEnabled(false);
}

/// A stretch of ground, its top at the block's height 0: grass over earth, solid on its top only, so that a runner
/// that misses the edge drops into the pit rather than catching on its side.
void Ground(Node block, float from, float to) {
    const float length = to - from;
    const Node ground = block.Child("Ground").At(from + length / 2, 0);
    auto& look = AddSprite(ground.Child("Look").At(0, -kGroundDepth / 2), "ground", kGroundOrder);
    look.drawMode = SpriteDrawMode::Sliced;
    look.size = {length, kGroundDepth};
    AddEdgeCollider(ground, {{-length / 2, 0}, {length / 2, 0}});
}

Node Lift(Node block, float from, float to) {
    const float length = to - from;
    const Node lift = block.Child("Lift").At(from + length / 2, -kLiftDrop);
    auto& look = AddSprite(lift.Child("Look").At(0, -0.3f), "lift", kGroundOrder);
    look.drawMode = SpriteDrawMode::Sliced;
    look.size = {length, 0.6f};
    AddEdgeCollider(lift, {{-length / 2, 0}, {length / 2, 0}});
    auto& motion = lift.Add<Wujinxiaoqiu_UpDown>();
    motion.rise = kLiftDrop;
    motion.motion.Speed = kLiftTurn;
    return lift;
}

void Coin(Node block, float x, float height) {
    const Node coin = block.Child("Coin").At(x, height).SetTag("coin");
    AddSprite(coin, "coin", kCoinOrder);
    AddCircleTrigger(coin, kCoinRadius);
}

/// A block from its row of the blocks file.
void Block(Node block, const BlockRow& row) {
    auto& floor = block.Add<Wujinxiaoqiu_Block>().floor;
    for (const BlockRow::Run& run : row.Runs()) {
        if (run.kind == '_') continue;
        const auto from = static_cast<float>(run.from), to = static_cast<float>(run.from + run.length);
        if (run.kind == '=') {
            Ground(block, from, to);
            floor.spans.push_back({from, to, {}});
        } else {
            floor.spans.push_back({from, to, Lift(block, from, to)});
        }
    }
    for (int column = 0; column < kBlockColumns; ++column)
        if (const char mark = row.coins[column]; mark != '.')
            Coin(block, static_cast<float>(column) + 0.5f, static_cast<float>(mark - '0'));
}

std::vector<Template> BlockTemplates() {
    std::vector<Template> blocks;
    for (const BlockRow& row : kBlocks.Load()) blocks.emplace_back(row.name, [row](Node block) { Block(block, row); });
    return blocks;
}

/// The runner's picture on its feet, flipping through its frames.
Wujinxiaoqiu_Sprite_Animation& RunnerLook(Node runner) {
    AddSprite(runner, "run_0", kRunnerOrder);
    auto& animation = runner.Add<Wujinxiaoqiu_Sprite_Animation>();
    for (int frame = 0; frame < 4; ++frame) animation.Run_Image.emplace_back(fmt::format("run_{}", frame));
    for (int frame = 0; frame < 3; ++frame) animation.Jump_Image.emplace_back(fmt::format("jump_{}", frame));
    for (int frame = 0; frame < 4; ++frame) animation.D_Jump_Image.emplace_back(fmt::format("flip_{}", frame));
    return animation;
}

Node Overlay(Node canvas, bool fadeIn) {
    const Node shade = widgets::Shade(canvas, "Black_Screen", Color{0, 0, 0, fadeIn ? 1.f : 0.f});
    auto& image = shade.Get<Image>();
    image.raycastTarget = false;
    auto& fade = shade.Add<Wujinxiaoqiu_Fade>();
    fade.Black_screen = image;
    fade.fade.FadeIn_ing = fadeIn;
    return shade;
}

Text& Number(Node parent, std::string name, Asset<Sprite> icon, Color tint, widgets::Place place, int size,
             widgets::Align align = widgets::Align::Left) {
    widgets::Picture(parent, name + "Icon", std::move(icon), {place.x - place.width / 2 - 40, place.y, 70, 70}, tint)
        .raycastTarget = false;
    Text& label =
        widgets::Label(parent, std::move(name), "", place, {.size = size, .color = palette::kInk, .align = align});
    label.raycastTarget = false;
    return label;
}

void PauseMenu(Node canvas, Wujinxiaoqiu_Game_Manager& game) {
    // Main above, replay in the middle, go on below, as the menu has always stood.
    const Node menu = widgets::Group(canvas, "PauseMenu");
    widgets::Title(widgets::Group(menu, "Heading", {0, 290, 700, 110}), "暂停", palette::kWhite);
    widgets::TextButton(
        menu, "Main", "主菜单", {0, 130, 380, 120}, [&game] { game.Main(); }, palette::kBlue);
    widgets::TextButton(
        menu, "Replay", "重新开始", {0, 0, 380, 120}, [&game] { game.Replay(); }, palette::kOrange);
    widgets::TextButton(menu, "Go", "继续", {0, -130, 380, 120}, [&game] { game.Go(); });
    menu.Hide();
    game.pauseMenu = menu;
}

void ResultWindow(Node part, Wujinxiaoqiu_Game_Manager& game) {
    // Over the frame's shade, beside its card.
    const Node canvas = widgets::ShellCanvas(part, "ResultCanvas", widgets::order::kFrame + 1);
    const Node panel = widgets::Panel(canvas, "Panel", {0, 0, 620, 520});
    widgets::Title(panel, "本次成绩");
    widgets::Picture(panel, "Runner", "jump_1", {-170, -40, 170, 190});
    game.result_Gold_Label = Number(panel, "Gold", "coin", colors::kWhite, {110, 10, 220, 90}, 64);
    game.result_Meter_Label = Number(panel, "Meter", "icons/flag", palette::kPink, {110, -110, 220, 90}, 64);
    // The game puts the unit right after the number.
    widgets::Label(panel, "MeterUnit", "米", {250, -118, 80, 70}, {.size = 44, .color = palette::kPink});
    canvas.Hide();
    game.result_window = canvas;
}

void PlayPart(Node part) {
    Sky(part, Race::kScrollStart);
    const std::vector<Template> blocks = BlockTemplates();
    auto& loop = part.Child("02_Box_Maker").Add<Wujinxiaoqiu_Box_Loop>();
    loop.Box = blocks;
    // The run starts on the open meadow; what follows is drawn at random.
    loop.B_Zone = Node::Instantiate(blocks.front(), part);
    loop.A_Zone = Node::Instantiate(blocks[Random().Index(blocks)], part);
    loop.A_Zone.SetPosition({kBlockWidth, 0, 0});

    const Node runner = part.Child("03_Player").At(kRunnerX, 0);
    auto& body = AddBody2D(runner, kRunnerGravity);
    body.freezeRotation = true;
    AddCapsuleCollider(runner, kRunnerSize).Offset({0, kRunnerSize.y / 2});
    auto& sounds = runner.Add<Wujinxiaoqiu_Sound_Player>();
    sounds.Sound = {"jump", "coin", "fall"};
    auto& mover = runner.Add<Wujinxiaoqiu_Player_Move>();
    mover.animation = RunnerLook(runner);
    mover.sound = sounds;
    auto& getter = runner.Add<Wujinxiaoqiu_Player_Get>();
    getter.mover = mover;
    getter.sound = sounds;

    AddBoxTrigger(part.Child("04_DeathZone").At(15, kPitTop - 1).SetTag("DeathZone"), {120, 2});

    const Node managerNode = part.Child("05_GameManager");
    auto& game = managerNode.Add<Wujinxiaoqiu_Game_Manager>();
    managerNode.Add<Wujinxiaoqiu_Camera_Zoom>()._player = runner;

    const Node canvas = widgets::ScreenCanvas(part);
    // The coins and the metres, at the top between the frame's corners.
    const Node bar = widgets::Pill(canvas, "Bar", {0, -60, 560, 96, anchor::kTop}, palette::kWhite).node();
    game.Gold_Label = Number(bar, "Gold", "coin", colors::kWhite, {-90, 0, 150, 80}, 50);
    game.Meter_Label = Number(bar, "Meter", "icons/flag", palette::kPink, {180, 0, 200, 80}, 50);
    game.pauseButton =
        widgets::FilterSafe(widgets::IconButton(
                                canvas, "Pause", "icons/pause", {20, -20, kButton, kButton, anchor::kTopLeft},
                                [&game] { game.Pause(); }, palette::kOrange)
                                .node(),
                            palette::kOrange);
    const Node overlay = Overlay(canvas, true);
    game.Black_screen = overlay.Get<Image>();
    getter.fade = overlay.Get<Wujinxiaoqiu_Fade>();
    PauseMenu(canvas, game);
    ResultWindow(part, game);
}

void IntroPart(Node part) {
    Sky(part, Race::kScrollStart / 2);
    const Node meadow = Node::Instantiate(BlockTemplates().front(), part);
    for (const Node& coin : meadow.children())
        if (coin.name() == "Coin") coin.Destroy();
    RunnerLook(part.Child("Runner").At(kRunnerX, 0));

    const Node canvas = widgets::ScreenCanvas(part);
    auto& gui = part.Child("IntroGUI").Add<Wujinxiaoqiu_Intro_GUI_Manager>();
    widgets::Label(canvas, "Title", "跳跳快跑", {0, 220, 1100, 200},
                   {.size = 150, .color = palette::kWhite, .outline = palette::kInk});
    widgets::Label(canvas, "Line", "点一下跳，空中再点一下还能跳！", {0, 80, 1300, 90},
                   {.size = 52, .color = palette::kWhite, .outline = palette::kInk});
    // Below the middle by its own height and 100 more.
    constexpr float kPlayHeight = 140;
    widgets::TextButton(canvas, "Play", "开始", {0, -(kPlayHeight + 100), 380, kPlayHeight}, [&gui] { gui.Play(); });
    gui.fade = Overlay(canvas, true).Get<Wujinxiaoqiu_Fade>();
}

void Scene(Node root) {
    auto& scenes = root.Add<Wujinxiaoqiu_Scenes>();
    scenes.intro = Template(std::string(kIntroScene), IntroPart);
    scenes.play = Template(std::string(kPlayScene), PlayPart);
    kit::AddMusic(root, "music/dash_and_jump");
}

const RegisterScene kScene("side_runner", Scene);

}  // namespace
}  // namespace orvanta::side_runner

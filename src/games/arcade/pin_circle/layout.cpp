/*
 * Turns the rows of the level file into the scene: ReadLevel checks a row, and Scene builds one
 * hidden node per level with its world, its board and a GameManager holding that row's numbers.
 * The levels share one result window, one rules window and one backdrop, which hang from the root.
 * Nodes are later looked up by name or path, so the names given here must match those used in the
 * game code.
 */
#include "core/look/filter_safe.h"
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/level_file.h"
#include "games/kit/scenery.h"
#include "pin_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::pin_circle {

// The braces read the columns from left to right: speed, pins to shoot, then the angles of pins
// already on the wheel until the row ends. "85 14 45 135 225 315" gives speed 85, 14 pins and four
// angles.
Level ReadLevel(kit::LevelRow& row) {
    // A turn in a second at most, and no more pins than the wheel's rim can hold.
    constexpr float kFastest = 360;
    constexpr int kMostPins = 24;
    Level level{row.Float(0, kFastest), row.Int(1, kMostPins), {}};
    while (!row.AtEnd()) level.preset.push_back(row.Float(0, 360));
    // Pins to shoot and pins already there share the rim: "40 23 0" makes 24 and passes, "40 24 0"
    // makes 25 and fails.
    if (level.pins + std::ssize(level.preset) > kMostPins) row.Fail("the wheel holds at most 24 pins");
    if (const auto problem = UnplayableLevel(level)) row.Fail(*problem);
    return level;
}

namespace {

// The root looks up Level0 to Level(kLevels - 1) without asking how many rows there were, so the
// count must match exactly.
const kit::LevelFile<Level> kWheels("pin_circle", "levels/wheels", ReadLevel, kit::LevelRows::Exactly(kLevels));

constexpr const char* kRules =
    "圆盘一直在转。点一下屏幕，下面等着的针就飞上去插在圆盘上。把这一关的针全部插上就赢了；针头碰到别的针头就输了。";
const Color kTint{1, 1, 1, 0.85f};

widgets::TextStyle OnPicture(int size) { return {.size = size, .color = palette::kWhite, .outline = palette::kNight}; }

/// Its point is the origin; its head hangs below.
void PinPicture(Node pin) {
    AddSprite(pin.Child("Stick"), "pin", 2);
    // The name matters: a touch ends the level only if the contact is called PinHead, and heads on
    // the wheel are found by it.
    AddCircleTrigger(pin.Child("PinHead").At(0, -place::kPinLength), place::kHeadRadius);
}

const Template kPin("Pin", PinPicture);

void World(Node level, const Level& rules) {
    const Node world = level.Child("World");
    const Node circle = world.Child("TargetCircle").At(place::kWheel);
    AddSprite(circle.Child("Disc"), "wheel", 3);
    for (const float angle : rules.preset) {
        const Vec2 along{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
        // The head hangs along -y, so a turn of angle + 90 points it outward. At angle 0 the pin
        // stands on the right and its head, turned by 90 degrees, points to +x.
        const Node pin = Node::Instantiate(kPin, circle).At(along * place::kStopDistance).SetAngle(angle + 90);
        // The template brings only the trigger. Shot pins get their PinHead in Pin::Init, these
        // get it here.
        pin.Find("PinHead").Add<PinHead>();
    }
    world.Child("SpawnPos").At(place::kSpawn);
    world.Child("ReadyPos").At(place::kReady);
}

// Fills the manager's canvas, texts and buttons. Its OnCreated and OnEnabled use them unchecked,
// so they must be set before those run.
void Board(Node level, GameManager& game) {
    const Node canvas = widgets::ScreenCanvas(level, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>().ScaleWithScreen({1920, 1080}, 1);
    const Node shooter = widgets::Group(canvas, "BgBtn");
    shooter.Add<Image>().color = colors::kClear;
    game.bgBtn = shooter.Add<Button>();

    game.ScoreTxtUi = widgets::Label(canvas, "ScoreText", "0", {0, 230, 220, 150}, OnPicture(110));
    const Node left = widgets::Pill(canvas, "Left", {60, 100, 260, 110, anchor::kBottomLeft}, palette::kNight).node();
    widgets::Picture(left, "Pin", "pin", {-70, 0, 40, 90});
    game.LeftCountTxt = widgets::Label(left, "LeftCountTxt", "", {30, 0, 150, 90}, OnPicture(64));

    const auto corner = [canvas](const char* name, const char* icon, float x, Color color) {
        return widgets::FilterSafe(
            widgets::IconButton(canvas, name, icon, {x, 100, 130, 130, anchor::kBottomRight}).node(), color);
    };
    game.illustrateBtn = corner("Help", "icons/help", -220, palette::kBlue).Get<Button>();
    game.backBtn = corner("Back", "icons/home", -60, palette::kOrange).Get<Button>();
}

void Scene(Node root) {
    auto& game = root.Add<JianFengChaZheng>();
    game.bgMusic = kit::AddMusic(root, "music/spinning_top");

    const Node backdrop = widgets::ScreenCanvas(root, "CanvasBG", -10);
    game.canvasBG = backdrop.Get<Canvas>();
    auto& sky = widgets::Backdrop(backdrop, "fairground");
    sky.color = kTint;  // the end of a level tints the sky behind it
    kit::AsBackground(sky.node());

    const Node windows = widgets::ScreenCanvas(root, "Windows", 20);
    auto& result = kit::ResultWindow::Add(windows, kit::ResultWindow::Sequel::LevelCompletePanel);
    result.onNextLevel.Add([](int next) { JianFengChaZheng::ins->ShowLevel(next); });
    auto& rules = kit::HowToPlayWindow::Add(windows, kRules);

    const std::vector<Level> levels = kWheels.Load();
    for (int i = 0; i < std::ssize(levels); ++i) {
        const Node level = root.Child("Level" + std::to_string(i)).Hide();
        World(level, levels[i]);
        auto& manager = level.Child("GameManager").Add<GameManager>();
        manager.level = i;
        manager.RotateSpeed = levels[i].speed;
        manager.totalCount = levels[i].pins;
        manager.m_PinSpawnPos = level.Find("World/SpawnPos");
        manager.m_PinReadyPos = level.Find("World/ReadyPos");
        manager.floatWin = result;
        manager.illustrateWin = rules;
        manager.pinPrefab = kPin;
        manager.winA = "sfx/level_up";
        manager.loseA = "sfx/hit";
        manager.effectA = "throw";
        Board(level, manager);
    }
}

const RegisterScene kScene("pin_circle", Scene);

}  // namespace

std::vector<Level> Levels() { return kWheels.Load(); }

}  // namespace orvanta::pin_circle

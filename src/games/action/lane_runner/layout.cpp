#include "core/look/filter_safe.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "games/kit/stage_3d.h"
#include "runner_game.h"
#include "treatment/scene_manager.h"
#include "view.h"

namespace orvanta::lane_runner {
namespace {

/// The sky at the horizon, into which the fog fades the track.
const Color kSky = Color::Hex(0xc9ecff);

/// A number beside its icon, on a pill.
Text& Counter(Node parent, std::string name, const char* icon, widgets::Place place) {
    const Node pill = widgets::Pill(parent, name, place, Color{1, 1, 1, 0.85f}).node();
    widgets::Picture(pill, "Icon", icon, {-place.width / 2 + 40, 0, 60, 60});
    return widgets::Label(pill, "Value", "0", {30, 0, place.width - 100, place.height - 10},
                          {.size = 40, .color = palette::kInk});
}

/// A row of the loadout: a title, the choice, and the arrows that change it.
Text& Chooser(Node parent, std::string name, std::string_view title, float y, std::function<void(int)> change) {
    const Node row = widgets::Group(parent, name, {0, y, 500, 150});
    widgets::Label(row, "Title", title, {0, 45, 460, 50}, {.size = 32, .color = palette::kSoftInk});
    auto& value = widgets::Label(row, "Value", "", {0, -25, 280, 80}, {.size = 38});
    widgets::IconButton(row, "Previous", "icons/left", {-200, -25, 90, 90}, [change] { change(-1); });
    widgets::IconButton(row, "Next", "icons/right", {200, -25, 90, 90}, [change] { change(1); });
    return value;
}

void Loadout(Node canvas, RunnerGame& game) {
    RunnerScreens& s = game.screens;
    s.loadout = widgets::Group(canvas, "Loadout");
    s.coins = Counter(s.loadout, "Coins", "emoji/coin", {-170, 470, 280, 90});
    s.diamonds = Counter(s.loadout, "Diamonds", "emoji/gem-stone", {170, 470, 280, 90});

    const Node choices = widgets::Panel(s.loadout, "Choices", {-600, -10, 540, 620});
    s.characterName = Chooser(choices, "Character", "角色", 180, [&game](int step) { game.ChangeCharacter(step); });
    s.accessoryName = Chooser(choices, "Accessory", "配饰", 10, [&game](int step) { game.ChangeAccessory(step); });
    s.powerUpName = Chooser(choices, "PowerUp", "道具", -160, [&game](int step) { game.ChangePowerUp(step); });
    s.powerUpIcon = widgets::Picture(choices.Find("PowerUp"), "Icon", "emoji/magnet", {-95, -25, 56, 56});
    s.powerUpName->node().At(35, -25).Size(200, 80);

    const Node menu = widgets::Group(s.loadout, "Menu", {640, -20, 320, 560});
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"商店", [&game] { game.OpenShop(0); }},
        {"任务", [&game] { game.OpenMissions(); }},
        {"排行榜", [&game] { game.OpenLeaderboard(); }},
        {"设置", [&game] { game.OpenSettings(); }},
    };
    float y = 195;
    for (const auto& [text, onClick] : buttons) {
        widgets::TextButton(menu, text, text, {0, y, 300, 110}, onClick, palette::kBlue);
        y -= 130;
    }
    auto& run = widgets::TextButton(
        s.loadout, "Run", "开始吧!", {0, -430, 440, 130}, [&game] { LoadoutOf(game).StartGame(); }, palette::kGreen);
    s.runButton = run;
    s.runText = run.node().Find("Text").Get<Text>();
}

void RunScreen(Node canvas, RunnerGame& game) {
    RunnerScreens& s = game.screens;
    s.run = widgets::Group(canvas, "Run");
    s.wholeUI = widgets::Group(s.run, "WholeUI");
    const Node lives = widgets::Group(s.wholeUI, "Lives", {0, 475, 330, 100});
    for (int i = 0; i < GameState::kMaxLives; ++i)
        s.hearts.push_back(widgets::Picture(lives, "Heart", "emoji/red-heart", {-110.f + 110.f * i, 0, 90, 90}));
    s.runCoins = Counter(s.wholeUI, "Coins", "emoji/coin", {-150, 380, 240, 80});
    s.runDiamonds = Counter(s.wholeUI, "Diamonds", "emoji/gem-stone", {150, 380, 240, 80});
    s.powerUpZone = widgets::Group(s.wholeUI, "PowerUps", {-780, -330, 200, 360});
    for (int i = 0; i < 3; ++i) {
        const Node slot = widgets::Card(s.powerUpZone, "Slot", {0, 120.f - 120.f * i, 190, 105}).node();
        widgets::Picture(slot, "Icon", "emoji/magnet", {-55, 0, 70, 70});
        auto& bar = widgets::ProgressBar(slot, "Bar", {35, 0, 90, 24}, palette::kOrange);
        bar.node().SetName("Fill");
        slot.Hide();
    }
    s.inventoryButton = widgets::IconButton(
                            s.wholeUI, "Inventory", "emoji/magnet", {780, -380, 150, 150},
                            [&game] { game.run().UseInventory(); }, palette::kYellow)
                            .node();
    s.inventoryIcon = s.inventoryButton.Find("Icon").Get<Image>();
    s.countdown = widgets::Label(s.run, "Countdown", "", {0, 80, 400, 300},
                                 {.size = 260, .color = palette::kOrange, .outline = colors::kWhite});

    const Node paused = widgets::Dialog(s.run, "Paused", "暂停", {760, 440});
    widgets::TextButton(paused, "Resume", "继续", {-160, -60, 280, 120}, [&game] { RunStateOf(game).Resume(); });
    widgets::TextButton(
        paused, "Quit", "返回", {160, -60, 280, 120}, [&game] { RunStateOf(game).QuitToLoadout(); }, palette::kBlue);
    paused.parent().Hide();

    // Beside the frame's game-over card, and pressed while it is open.
    s.endCanvas = widgets::ShellCanvas(canvas.parent(), "EndCanvas", widgets::order::kPanels + 1);
    s.secondWind = widgets::Group(s.endCanvas, "SecondWind");
    const Node wind = widgets::Panel(s.secondWind, "Panel", {0, 0, 520, 560});
    widgets::Title(wind, "复活");
    widgets::Picture(wind, "Gem", "emoji/gem-stone", {0, 150, 120, 120});
    s.secondWindText = widgets::Label(wind, "Text", "", {0, -10, 460, 200}, {.size = 34, .bold = false});
    s.secondWindButton = widgets::TextButton(wind, "Revive", "复活", {0, -190, 320, 120},
                                             [&game] { RunStateOf(game).DiamondForLife(); });
    s.secondWind.Hide();

    s.gameOver = widgets::Group(s.endCanvas, "GameOver");
    const Node over = widgets::Panel(s.gameOver, "Panel", {0, 0, 520, 560});
    widgets::Title(over, "跑完了");
    s.gameOverText = widgets::Label(over, "Text", "", {0, 110, 460, 180}, {.size = 34, .bold = false});
    widgets::TextButton(over, "RunAgain", "再跑一次", {0, -60, 360, 120}, [&game] { GameOverOf(game).RunAgain(); });
    widgets::TextButton(
        over, "Loadout", "回到准备", {0, -200, 360, 120}, [&game] { GameOverOf(game).GoToLoadout(); }, palette::kBlue);
    s.gameOver.Hide();
    s.run.Hide();
}

void Panels(Node canvas, RunnerGame& game) {
    RunnerScreens& s = game.screens;
    const Node shop = widgets::Dialog(canvas, "Shop", "商店", {1400, 900}, [&game] { game.CloseShop(); });
    s.shop = shop.parent();
    s.shopCoins = Counter(shop, "Coins", "emoji/coin", {-430, 330, 260, 80});
    s.shopDiamonds = Counter(shop, "Diamonds", "emoji/gem-stone", {-150, 330, 260, 80});
    const char* tabs[] = {"道具", "角色", "配饰"};
    for (int i = 0; i < 3; ++i)
        widgets::TextButton(
            shop, tabs[i], tabs[i], {170.f + 200.f * i, 330, 180, 90}, [&game, i] { game.OpenShop(i); },
            palette::kOrange);
    s.shopList = widgets::Group(shop, "List", {0, -60, 1300, 660});

    const Node missions =
        widgets::Dialog(canvas, "Missions", "任务", {1300, 760}, [&game] { game.screens.missions.Hide(); });
    s.missions = missions.parent();
    s.missionList = widgets::Group(missions, "List", {0, -30, 1200, 600});

    const Node board =
        widgets::Dialog(canvas, "Leaderboard", "排行榜", {1000, 720}, [&game] { game.screens.leaderboard.Hide(); });
    s.leaderboard = board.parent();
    s.leaderboardList = widgets::Group(board, "List", {0, -30, 900, 560});

    const Node settings = widgets::Dialog(canvas, "Settings", "设置", {1000, 760}, [&game] { game.CloseSettings(); });
    s.settings = settings.parent();
    const std::pair<const char*, Ref<Slider>*> sliders[] = {
        {"总音量", &s.masterSlider}, {"音乐", &s.musicSlider}, {"音效", &s.effectsSlider}};
    float y = 190;
    for (const auto& [title, slider] : sliders) {
        widgets::Label(settings, title, title, {-300, y, 260, 80}, {.size = 40, .align = widgets::Align::Right});
        *slider = widgets::SliderBar(settings, std::string(title) + "Slider", {150, y, 520, 70});
        y -= 130;
    }
    s.masterSlider->onValueChanged.Add([&game](float v) { game.SetVolume(0, v); });
    s.musicSlider->onValueChanged.Add([&game](float v) { game.SetVolume(1, v); });
    s.effectsSlider->onValueChanged.Add([&game](float v) { game.SetVolume(2, v); });
    widgets::TextButton(
        settings, "Delete", "清除数据", {0, -250, 340, 110}, [&game] { game.screens.confirmation.Show(); },
        palette::kRed);

    const Node confirm = widgets::Dialog(canvas, "Confirmation", "清除数据", {880, 480});
    s.confirmation = confirm.parent();
    widgets::Label(confirm, "Question", "金币、钻石、买到的东西和成绩都会清空。确定吗？", {0, 40, 760, 150},
                   {.size = 40, .bold = false});
    widgets::TextButton(
        confirm, "Confirm", "确定", {-170, -130, 280, 110}, [&game] { game.ConfirmDelete(true); }, palette::kRed);
    widgets::TextButton(confirm, "Deny", "取消", {170, -130, 280, 110}, [&game] { game.ConfirmDelete(false); });
    for (const Node panel : {s.shop, s.missions, s.leaderboard, s.settings, s.confirmation}) panel.Hide();
}

void Scene(Node root) {
    auto& game = root.Add<RunnerGame>();
    game.music = kit::AddMusic(root, "music/lane_runner_menu");
    game.effects = root.Child("Effects").Add<AudioSource>();
    game.powerUpSource = root.Child("PowerUpSource").Add<AudioSource>();
    root.Add<kit::Stage3D>();
    auto& fog = root.Add<Fog>();
    fog.color = kSky;
    fog.start = 30;
    fog.end = 75;

    // The sky, far behind all, and the meadow on which the track lies.
    // Only above the horizon, which is all that shows of it.
    game.sky = root.Child("Sky").At(0, -30, 160).SetScale(Vec3{2.7f});
    kit::AsBackground(AddSprite(game.sky, "sky", -1000).node());
    // The meadow of the loadout; that of the run comes with the track.
    game.ground = root.Child("Ground").At(0, -0.02f, 10);
    auto& meadow = AddMesh(game.ground.SetScale(Vec3{60, 1, 40}), primitives::Plane(), Color::Hex(0x8fd46e));
    meadow.lit = false;

    game.world = root.Child("World");
    game.runner = game.world.Child("Runner").At(0, 0, Run::kStartingZ);
    game.figure = game.runner.Child("Figure");
    // Stars that burst from the runner as it falls for the last time.
    game.knockOut = game.runner.Child("KnockOut").At(0, 0.9f, 0);
    auto& stars = game.knockOut.Add<ParticleSystem>();
    stars.sprite = Asset<Sprite>("emoji/glowing-star");
    stars.burst = 18;
    stars.heading = {20, 160};
    stars.tilt = {-40, 40};
    stars.speed = {1.5f, 3.5f};
    stars.size = {0.12f, 0.24f};
    stars.lifetime = {0.6f, 1.1f};
    stars.spin = {-180, 180};
    stars.gravity = {0, -4, 0};
    game.knockOut.Hide();
    game.shadow = game.world.Child("Shadow");
    auto& shadow = AddMesh(game.shadow, primitives::Cylinder(), Color{0.14f, 0.17f, 0.32f, 0.25f});
    shadow.lit = false;
    for (int i = 0; i < 10; ++i) {
        const Node cloud = root.Child("Cloud").At(0, 0, 0);
        BuildCloud(cloud, i);
        game.clouds.push_back(cloud);
    }

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    Loadout(canvas, game);
    RunScreen(canvas, game);
    Panels(canvas, game);
}

const RegisterScene kScene("lane_runner", Scene);

}  // namespace
}  // namespace orvanta::lane_runner

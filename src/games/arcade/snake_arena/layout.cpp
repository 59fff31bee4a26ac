#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "snake_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::snake_arena {
namespace {

using namespace widgets;

constexpr int kFoodOrder = 10, kCanvasOrder = 900;
/// The emoji of the foods, in the order of `kFoodWords`.
constexpr std::array<std::string_view, kFoodTemplates> kFoodEmoji{
    "emoji/pizza",           "emoji/cooked-rice",  "emoji/soft-ice-cream", "emoji/hot-dog",
    "emoji/pine-decoration", "emoji/beverage-box", "emoji/banana",         "emoji/leafy-green"};
constexpr std::array<std::string_view, kSkillKinds> kSkillIcons{
    "emoji/running-shoe", "emoji/tornado", "emoji/rocket",  "emoji/baby-angel",
    "emoji/honey-pot",    "emoji/amphora", "emoji/goal-net"};
constexpr std::array<std::string_view, 3> kMedals{"emoji/3rd-place-medal", "emoji/2nd-place-medal",
                                                  "emoji/1st-place-medal"};
constexpr std::array<std::string_view, kSkillKinds> kSkillNames{"鞋子",   "吸尘器", "发射火箭", "天使",
                                                                "强力胶", "猴儿酒", "撒网"};
constexpr std::array<std::string_view, kSkillKinds> kSkillTips{"跑得飞快", "吃得更远",   "炸飞身边的蛇", "不怕捣乱",
                                                               "粘住别人", "把别人灌晕", "网住别人"};

/// The floor of the arena: a tiled lawn out to the border where snakes die, on a darker ground.
Node Arena(Node root) {
    const Node arena = root.Child("Arena").At(0, 0, 5);
    auto& ground =
        AddMesh(arena.Child("Ground").SetScale(Vec3{2400, 2400, 1}), primitives::Quad(), Color::Hex(0x2f6b4a));
    ground.lit = false;
    kit::AsBackground(ground.node());
    auto& floor = AddMesh(arena.Child("Floor").At(0, 0, -1).SetScale(Vec3{2 * kDeadLine, 2 * kDeadLine, 1}),
                          primitives::Quad(), colors::kWhite);
    floor.texture = "floor";
    floor.textureScale = Vec2{2 * kDeadLine / 40};
    floor.lit = false;
    kit::AsBackground(floor.node());
    // A white fence where the lawn ends and a snake that passes it dies.
    for (int side = 0; side < 4; ++side) {
        const bool across = side < 2;
        const float at = (side % 2 == 0 ? 1.f : -1.f) * kDeadLine;
        auto& fence = AddMesh(arena.Child("Fence")
                                  .At(across ? 0 : at, across ? at : 0, -2)
                                  .SetScale(across ? Vec3{2 * kDeadLine + 3, 3, 1} : Vec3{3, 2 * kDeadLine + 3, 1}),
                              primitives::Quad(), Color::Hex(0xfffaee));
        fence.lit = false;
        kit::AsBackground(fence.node());
    }
    return arena;
}

void FoodTemplates(Node game) {
    for (int i = 0; i < kFoodTemplates; ++i) {
        const Node food = game.Child(fmt::format("food_{}", kFoodWords[i]));
        AddSprite(food, fmt::format("food_{}", kFoodWords[i]), kFoodOrder);
        food.Hide();
    }
}

Template FoodTemplate(int kind) {
    return Template(fmt::format("food_{}", kFoodWords[kind]),
                    [kind](Node food) { AddSprite(food, fmt::format("food_{}", kFoodWords[kind]), kFoodOrder); });
}

/// A skill's icon with its name under it; the slot shows one of the seven.
void SkillIcons(Node parent, float size, bool names) {
    for (int i = 0; i < kSkillKinds; ++i) {
        Image& icon = Picture(parent, fmt::format("Tool{}", i), std::string(kSkillIcons[i]), {0, 0, size, size});
        icon.preserveAspect = true;
        if (names) {
            Label(icon.node(), "Name", kSkillNames[i], {0, -size / 2 - 40, 260, 56}, {.size = 40});
            // Inside its card, on two lines where it needs them.
            Label(icon.node(), "Tip", kSkillTips[i], {0, -size / 2 - 105, 240, 80},
                  {.size = 30, .color = palette::kSoftInk});
        }
    }
}

void Lobby(Node canvas) {
    const Node lobby = Group(canvas, "lobby", {0, 0, 1920, 1080});
    Backdrop(lobby, "lobby");
    Label(lobby, "Title", "贪吃蛇大作战", {0, 390, 900, 110},
          {.size = 84, .color = palette::kWhite, .outline = Color::Hex(0x1f5a3a)});

    // Who plays: the account's name over the role, whose favourite food pops up in a bubble.
    const Node portrait = Group(lobby, "Portrait", {-470, 250, 520, 80});
    Pill(portrait, "Back", {0, 0, 520, 80}, palette::kPaper);
    Label(portrait, "NickName", "", {0, 0, 480, 64}, {.size = 40});
    Card(lobby, "RoleCard", {-470, -30, 460, 420}, palette::kPaper);
    const Node roles = Group(lobby, "RoleShow", {-470, -10, 380, 380});
    for (int role = 0; role < kRoles; ++role) {
        Image& picture = Picture(roles, fmt::format("Role{}", role), fmt::format("head_{}", role), {0, 0, 340, 340});
        picture.preserveAspect = true;
    }
    Pressable(roles);
    Label(lobby, "RoleTip", "点一下换一条蛇", {-470, -280, 460, 56}, {.size = 34, .color = palette::kWhite});
    const Node foods = Group(lobby, "Foods", {-200, 170, 190, 170});
    for (int i = 0; i < kFoodTemplates; ++i) {
        const Node bubble = Group(foods, fmt::format("Food{}", i), {0, 0, 190, 170});
        Picture(bubble, "Bubble", "bubble", {0, 0, 190, 170});
        Picture(bubble, "Food", std::string(kFoodEmoji[i]), {0, 8, 110, 110});
    }

    // The two skills, each changed by a press.
    Label(lobby, "SkillsTitle", "选两个技能", {330, 250, 700, 70}, {.size = 48, .color = palette::kWhite});
    for (int slot = 0; slot < 2; ++slot) {
        const float x = slot == 0 ? 170.f : 490.f;
        Card(lobby, fmt::format("ToolCard{}", slot), {x, -40, 290, 400}, palette::kPaper);
        const Node tools = Group(lobby, slot == 0 ? "ToolShow" : "ToolShow1", {x, 20, 200, 200});
        SkillIcons(tools, 190, true);
        Pressable(tools);
    }
    Label(lobby, "ToolTip", "点一下换技能", {330, -280, 600, 56}, {.size = 34, .color = palette::kWhite});

    TextButton(lobby, "Close", "返回", {-520, -410, 260, 110}, {}, palette::kRed);
    TextButton(lobby, "Single", "开始游戏", {0, -410, 380, 120}, {}, palette::kOrange);
    TextButton(lobby, "Help", "玩法", {520, -410, 260, 110}, {}, palette::kBlue);

    const Node help = Group(lobby, "HowToPlay", {0, 0, 1920, 1080});
    Shade(help);
    const Node card = Panel(help, "Card", {0, 0, 1100, 700});
    Title(card, "玩法");
    Label(card, "Text",
          "手指或鼠标指向哪里，你的蛇就游向哪里。吃食物变长，吃到自己最爱的食物长得更快。蛇头撞到别的蛇的身子或者跑出场"
          "地就会变短，再从别处出来。点一下屏幕放第一个技能，鼠标右键或第二个手指放第二个技能。90秒后比一比谁最长！",
          {0, 20, 960, 400}, {.size = 38, .align = Align::Left, .bold = false});
    TextButton(help, "Button", "知道了", {0, -260, 300, 110});
    help.Hide();
    lobby.Add<DragonAndSnakeLobby>();
}

void GameScreen(Node canvas) {
    const Node ui = Group(canvas, "gameui", {0, 0, 1920, 1080});
    // Time and length, at the top left, on paper that the moving gratings do not show through.
    Pill(ui, "TimeBack", {30, -30, 330, 80, anchor::kTopLeft}, palette::kPaper);
    Label(ui, "TimeTitle", "时间", {50, -42, 130, 56, anchor::kTopLeft}, {.size = 34, .color = palette::kSoftInk});
    Label(ui, "Time", "01:30", {195, -40, 150, 60, anchor::kTopLeft}, {.size = 44, .align = Align::Left});
    Pill(ui, "LengthBack", {30, -125, 330, 80, anchor::kTopLeft}, palette::kPaper);
    Label(ui, "LengthTitle", "长度", {50, -137, 130, 56, anchor::kTopLeft}, {.size = 34, .color = palette::kSoftInk});
    Label(ui, "Length", "7", {195, -135, 150, 60, anchor::kTopLeft}, {.size = 44, .align = Align::Left});

    // The ranking, under the frame's buttons: the six places down the left, and each snake's name on a strip of its
    // own that moves to its place, the player's in sand. A strip covers what it passes, so that names that change
    // places never blur into each other, and a long name shrinks to its strip.
    const Node rank = Group(ui, "Rank", {-30, 110, 330, 370, anchor::kRight});
    const Node board = Card(rank, "Image", {0, 0, 330, 370}, palette::kPaper).node();
    const Node places = Group(board, "Places");
    for (int i = 0; i < 6; ++i)
        Label(places, fmt::format("Place{}", i), std::to_string(i + 1),
              {-136, kRankTop - kRankStep * static_cast<float>(i), 36, 36}, {.size = 28, .color = palette::kSoftInk});
    Label(board, "Title", "排行", {0, 128, 280, 54}, {.size = 38, .color = palette::kOrange});
    const Node crowns = Group(board, "Crowns");
    Picture(crowns, "Crown", "emoji/crown", {-120, 128, 50, 50});
    Picture(crowns, "Crown2", "emoji/crown", {120, 128, 50, 50});
    for (int i = 0; i < 6; ++i) {
        Image& strip = Box(board, fmt::format("Role{}", i), {18, kRankTop - kRankStep * static_cast<float>(i), 262, 36},
                           i == 0 ? palette::kSand : palette::kWhite);
        auto& name = strip.node().Add<Text>("", 28.f, palette::kInk);
        name.bestFit = true;
        name.wrap = false;
    }

    // The mini-map: the square inside the turning lines, 200 across, with the player's mark.
    const Node map = Group(ui, "MIniMap", {30, 30, 200, 200, anchor::kBottomLeft});
    Box(map, "Back", {0, 0, 200, 200}, Color::Hex(0x2f6b4a).WithAlpha(0.75f));
    Picture(map, "UserTag", "ui/circle", {0, 0, 26, 26, anchor::kBottomLeft}, palette::kYellow)
        .node()
        .SetPivot({0.5f, 0.5f});

    // The two skills, at the bottom right: the icon, and a shade over it while it cools down.
    for (int slot = 0; slot < 2; ++slot) {
        const Node button = Group(ui, slot == 0 ? "Button_Tool0" : "Button_Tool1",
                                  {slot == 0 ? -250.f : -40.f, 130, 180, 180, anchor::kBottomRight});
        SkillIcons(button, 110, false);
        Image& shade = Picture(button, "Button", "ui/circle", {0, 0, 180, 180}, palette::kNight.WithAlpha(0.55f));
        shade.type = Image::Type::Filled;
        shade.fill = Image::Fill::Clockwise;
        shade.fillAmount = 0;
        Picture(button, "Ring", "ui/ring", {0, 0, 180, 180}, colors::kWhite);
        Label(button, "Key", slot == 0 ? "点屏幕" : "右键", {0, -112, 200, 44},
              {.size = 30, .color = palette::kWhite, .outline = palette::kInk});
    }

    // The result: three medals, the place and the final length, and the way back to the lobby.
    // A medal not earned leaves its faint outline in its place.
    const Node over = Shade(ui, "GameOver");
    const Node slots = Group(Panel(over, "Card", {0, -20, 760, 560}), "Slots", {0, 20, 760, 560});
    for (int medal = 0; medal < 3; ++medal) {
        const Place place{kMedalStep * static_cast<float>(medal - 1), 80, 130, 130};
        Picture(slots, fmt::format("Slot{}", medal + 1), std::string(kMedals[medal]), place,
                palette::kSoftInk.WithAlpha(0.2f));
        Picture(over, fmt::format("Medal{}", medal + 1), std::string(kMedals[medal]), place);
    }
    Label(over, "Title", "本局结束", {0, 190, 600, 80}, {.size = 56, .color = palette::kOrange});
    Label(over, "RankTitle", "名次", {-190, -40, 220, 56}, {.size = 38, .color = palette::kSoftInk});
    Label(over, "Text", "1", {-190, -115, 220, 100}, {.size = 84});
    Label(over, "Text (1)", "", {110, -80, 400, 90}, {.size = 44});
    TextButton(over, "Button", "返回大厅", {0, -225, 380, 100}, {}, palette::kOrange);
    over.Hide();
    ui.Add<DragonAndSnakeGameUI>();
}

}  // namespace
}  // namespace orvanta::snake_arena

namespace orvanta::snake_arena {
namespace {

void Scene(Node root) {
    auto& scene = root.Add<dragonandsnake>();
    scene.arena = Arena(root);
    // Over the arena and everything on it.
    const Node canvas = ScreenCanvas(root, "Canvas", kCanvasOrder);
    scene.canvas = canvas.Get<Canvas>();
    scene.music = kit::AddMusic(canvas, "music/snake_arena");
    Lobby(canvas);
    GameScreen(canvas);
    const Node game = root.Child("game");
    auto& match = game.Add<DragonAndSnakeGame>();
    FoodTemplates(game);
    for (int i = 0; i < kFoodTemplates; ++i) match.foodPrefabs[i] = FoodTemplate(i);
}

const RegisterScene kScene("snake_arena", Scene);

}  // namespace
}  // namespace orvanta::snake_arena

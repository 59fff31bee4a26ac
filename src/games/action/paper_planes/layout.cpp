/*
 * Builds the scene as a tree of nodes and hands the manager references to what it will run.
 * Bullets and computer planes are hidden templates to be copied in play, while the child's plane,
 * the stick and the power-ups are single nodes that are reused. Names and list orders set here
 * carry meaning: a contact's kind is told by its node's name, and sounds, power-ups and bars are
 * picked by index.
 */
#include "core/look/widgets.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "planes.h"
#include "treatment/scene_manager.h"

namespace orvanta::paper_planes {
namespace {

constexpr float kPlaneSize = 150, kAiSize = 136, kWingmanSize = 90, kBulletSize = 40, kDaoJuSize = 130;
// The circles are smaller than the pictures, so picture edges can overlap without a hit: the
// child's plane has radius 58 under a picture that reaches 75 to the side, a bullet 15 under 20.
constexpr float kPlaneRadius = 58, kAiRadius = 54, kBulletRadius = 15, kDaoJuHit = 110;
constexpr float kBarWidth = 30, kBarGap = 6, kBarsY = 96;

/// Bars in a row over the plane, on a holder that stays upright as the plane turns.
Node Upright(Node plane, int bars, std::vector<Node>& shown) {
    const Node upright = widgets::Group(plane, "Upright", {0, 0, 10, 10});
    // Five bars take 5 * 30 + 4 * 6 = 174 units, so their middles run from -72 to 72 in steps of
    // 36. They are stored left to right, and the rightmost goes out first.
    const float width = bars * kBarWidth + (bars - 1) * kBarGap;
    for (int i = 0; i < bars; ++i)
        shown.push_back(
            widgets::Picture(upright, "XueTiao", "health_bar",
                             {-width / 2 + kBarWidth / 2 + i * (kBarWidth + kBarGap), kBarsY, kBarWidth, 19})
                .node());
    return upright;
}

Template Bullet(std::string name, Asset<Sprite> look) {
    return Template(std::move(name), [look](Node bullet) {
        bullet.Size(kBulletSize, kBulletSize);
        widgets::Picture(bullet, "Look", look, {0, 0, kBulletSize, kBulletSize});
        AddCircleTrigger(bullet, kBulletRadius);
        bullet.Add<ZFJBullet>();
        bullet.Hide();
    });
}

Template AiPlane(int number, Node bullets) {
    const std::string look = fmt::format("enemy_{}", number);
    return Template(fmt::format("AiPlayer{}", number), [=](Node plane) {
        plane.Size(kAiSize, kAiSize);
        widgets::Picture(plane, "Look", look, {0, 0, kAiSize, kAiSize});
        auto& ai = plane.Add<ZFJPlayer>();
        ai.isAiPlayer = true;
        ai.feiJIArray = {plane};
        ai.upright = Upright(plane, 3, ai.xueTiaoArray);
        ai.bulletParent = bullets;
        // Planes of one number share a bullet name, which makes them immune to each other's shots.
        ai.bulletName = fmt::format("AiBullet{}", number);
        ai.bulletPrefab = Bullet(ai.bulletName, fmt::format("bullet_{}", number));
        AddCircleTrigger(plane, kAiRadius);
        plane.Hide();
    });
}

void Scene(Node root) {
    auto& game = root.Add<ZFJManager>();
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "paper_sky").node());
    game.bgmSound = kit::AddMusic(root, "music/paper_planes");
    // Indexed by ZFJManager::Sound, so the order must match that enum.
    game.gameingSounds = {"plane_down", "plane_hit", "plane_fire", "plane_power_up", "plane_enemy_fire"};

    // The stick's catch area covers the field; its ring and knob show while a drag goes on.
    const Node area = widgets::Group(canvas, "Joystick");
    area.Add<Image>("ui/square", Color{1, 1, 1, 0});
    auto& stick = area.Add<Joystick>();
    stick.viewport = widgets::Picture(area, "Viewport", "stick_base", {0, 0, 260, 260}).node();
    stick.viewport.Add<CanvasGroup>();
    // The knob may leave the middle by its own half width, 55, so its edge reaches 110 and stays
    // within the base's 130.
    stick.content = widgets::Picture(stick.viewport, "Content", "stick_knob", {0, 0, 110, 110}).node();
    game.joystick = stick;

    const Node daoJu = widgets::Group(canvas, "DaoJu");
    // The list index doubles as the DaoJu value, so the nodes must be made in the order of
    // kDaoJuNames.
    for (const std::string_view name : kDaoJuNames) {
        const Node item =
            widgets::Picture(daoJu, std::string(name), std::string(name), {0, 0, kDaoJuSize, kDaoJuSize}).node();
        AddBoxTrigger(item, {kDaoJuHit, kDaoJuHit});
        item.Add<ZFJXinTiao>();
        game.daoJuPrefabs.push_back(item.Hide());
    }

    const Node bullets = widgets::Group(canvas, "Bullets");
    game.poolTrans = widgets::Group(canvas, "AiPlanes");
    for (int number = 1; number <= 3; ++number) game.aiPlayerPrefabs.push_back(AiPlane(number, bullets));

    const Node plane = widgets::Group(canvas, "Player", {0, -260, kPlaneSize, kPlaneSize});
    auto& player = plane.Add<ZFJPlayer>();
    player.feiJIArray = {plane};
    // Element 1 is the left wingman, the first to be shown. At 125 out with a half width of 45,
    // its inner edge lies at 80, just clear of the plane's own 75. The wingmen get no trigger
    // here, so they take no hits.
    for (const float side : {-1.f, 1.f})
        player.feiJIArray.push_back(
            widgets::Picture(plane, "LiaoJi", "wingman", {side * 125, -50, kWingmanSize, kWingmanSize}).node());
    widgets::Picture(plane, "Look", "player_plane", {0, 0, kPlaneSize, kPlaneSize});
    player.baoHuZhaoObj = widgets::Picture(plane, "BaoHuZhao", "shield", {0, 0, 240, 240}).node();
    player.upright = Upright(plane, 5, player.xueTiaoArray);
    game.PlayerText = widgets::Label(player.upright, "PlayerText", "", {0, kBarsY + 36, 240, 44},
                                     {.size = 28, .color = palette::kInk});
    player.bulletParent = bullets;
    player.bulletName = "PlayerBullet";
    player.bulletPrefab = Bullet(player.bulletName, "bullet_player");
    AddCircleTrigger(plane, kPlaneRadius);
    game.player = player;

    // The game's own account, kept hidden: the frame's card shows the end.
    game.GameOverPanel = widgets::Panel(canvas, "GameOverPanel", {0, 0, 760, 420});
    game.gameContextText = widgets::Label(game.GameOverPanel, "Context", "", {0, 40, 680, 260}, {.size = 44});
    game.ScoreText = widgets::Label(game.GameOverPanel, "Score", "0", {0, -150, 300, 80}, {.size = 40});
    game.GameOverPanel.Hide();
}

const RegisterScene kScene("paper_planes", Scene);

}  // namespace
}  // namespace orvanta::paper_planes

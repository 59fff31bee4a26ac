/*
 * Builds the tank battle's scene and, level by level, the nodes and components that the game runs
 * on. Scene is registered under "tank_battle"; it wires the game manager to its canvas, drag pad,
 * fire button and result texts, and hands it BuildLevel to call whenever a level starts.
 * BuildLevel reads a map and places walls and tanks, with Tank giving both kinds of tank their
 * templates, pools and level. Bullets and explosions are only described here, as templates that
 * are instantiated during play.
 */
#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "tank_battle.h"
#include "treatment/scene_manager.h"

namespace orvanta::tank_battle {
namespace {

enum Order { kGround = -5, kWall = 0, kTank = 2, kBullet = 3, kEffect = 4 };

/// Grows and fades, then goes: the end of its animation removes it.
class TankEffectAutoDestroy : public Component {
public:
    void AutoDestroy() { node().Destroy(); }

private:
    void OnStarted() override {
        // The spawner's scale is the final size, so it is read before the node shrinks: a tank's
        // explosion, set to 1.2, starts at 0.48 and grows back to 1.2.
        const float size = node().localScale().x;
        node().SetScale(size * 0.4f);
        Tween(node()).Scale(size, 0.25f).With(Ease::OutBack).And().Fade(0, 0.5f).Call([this] { AutoDestroy(); });
    }
};

const Template kExplosion("explosion", [](Node root) {
    AddSprite(root, "emoji/collision", kEffect);
    root.Add<TankEffectAutoDestroy>();
});

Template BulletTemplate(const char* name, const char* sprite) {
    // The lambda keeps the pointer and not the characters, so `sprite` must outlive the template;
    // the string literals passed below do.
    return Template(name, [sprite](Node root) {
        AddSprite(root, sprite, kBullet);
        root.Add<TankBullet>();
    });
}

const Template kPlayerBullet = BulletTemplate("playerBullet", "bullet_player");
const Template kAiBullet = BulletTemplate("aiBullet", "bullet_ai");

// `bulletName` is more than a label: TankBullet::OnFrame compares it to decide which tanks a
// bullet hurts.
template <class T>
T& Tank(Node level, std::string name, Vec2 at, const char* sprite, const Template& bullet, const char* bulletName,
        Node bullets, Node effects, TankLevelManager& manager) {
    const Node node = level.Child(std::move(name)).At(at.x, at.y, 0);
    AddSprite(node.Child("Body"), sprite, kTank);
    auto& tank = node.Add<T>();
    tank.bulletCloneObj = bullet;
    tank.bulletName = bulletName;
    tank.explosionCloneObj = kExplosion;
    tank.bulletPool = bullets;
    tank.effectPool = effects;
    tank.level = manager;
    return tank;
}

/// A level from its map: the ground, a wall for each 'W', the tanks where the map puts them.
void BuildLevel(Node level, const Map& map) {
    auto& manager = level.Add<TankLevelManager>();
    AddSprite(level.Child("Ground"), "ground", kGround);
    const Node walls = level.Child("Walls");
    int count = 0;
    for (const auto& [column, row] : map.CellsOf('W')) {
        const Vec2 at = map.Centre(column, row);
        // Steel and brick differ in looks only; `manager.walls` holds a box of the same size for
        // either.
        const bool edge = column == 0 || row == 0 || column == map.width() - 1 || row == map.height() - 1;
        AddSprite(walls.Child(fmt::format("Wall{}", ++count)).At(at.x, at.y, 0), edge ? "wall_steel" : "wall_brick",
                  kWall);
    }
    manager.walls = map.Walls();
    // Both sides share one parent for bullets, because a bullet looks for other bullets to collide
    // with among its siblings.
    const Node bullets = level.Child("Bullets"), effects = level.Child("Effects");
    // front() needs at least one 'P', which ReadMap checks for.
    const auto [pc, pr] = map.CellsOf('P').front();
    manager.playerTank = Tank<TankController>(level, "PlayerTank", map.Centre(pc, pr), "tank_player", kPlayerBullet,
                                              "playerBullet", bullets, effects, manager);
    // 90 is the facing of UpMove; a shot fired before the first move takes its direction from this
    // angle.
    manager.playerTank->node().SetLocalEuler({0, 0, 90});
    count = 0;
    for (const auto& [column, row] : map.CellsOf('E')) {
        auto& ai = Tank<TankAI>(level, fmt::format("AiTank{}", ++count), map.Centre(column, row), "tank_enemy",
                                kAiBullet, "aiBullet", bullets, effects, manager);
        ai.node().SetLocalEuler({0, 0, 270});
        // The level manager's OnStarted hooks every tank in this list and its size decides the
        // win, so the list must be complete by then.
        manager.aiTanks.push_back(ai);
    }
}

void Scene(Node root) {
    const Node main = root;
    // The manager's hooks use the fields assigned below, so these must be set before the hooks
    // run.
    auto& game = main.Add<TankGameManager>();
    game.music = kit::AddMusic(root, "music/tank_battle");
    game.clipPlaySource = root.Child("Clips").Add<AudioSource>();
    game.winClip = "tank_win";
    game.failClip = "tank_fail";
    game.maps = kMaps.Load();
    game.buildLevel = BuildLevel;
    // The level's plane is the world's x-z plane, under the rig that looks straight down.
    game.LevelGroup = root.Child("LevelGroup").SetEuler({90, 0, 0});
    kit::AsBackground(AddSprite(root.Child("Field").At(0, -0.5f, 0).SetEuler({90, 0, 0}), "field", -10).node());

    const Node canvas = widgets::ScreenCanvas(root, "Canvas", 10);
    game.canvas = canvas.Get<Canvas>();
    // From the screen's bottom left corner to the pad's.
    constexpr float kPadSide = 280, kPadLeft = 30;
    // 30 + 280 = 310 must stay below kPadRoom, the strip that ViewHalfHeight keeps clear of the
    // map, or the pad could cover the map.
    static_assert(kPadLeft + kPadSide < TankGameManager::kPadRoom);
    game.moveObj = widgets::Group(canvas, "MovePad", {kPadLeft, 200, kPadSide, kPadSide, anchor::kBottomLeft});
    widgets::Picture(game.moveObj, "Ring", "ui/circle", {0, 0, kPadSide, kPadSide},
                     Color::Hex(0x232b52).WithAlpha(0.28f))
        .raycastTarget = true;
    auto& pad = game.moveObj.Add<TankMoveController>();
    pad.canvas = game.canvas;
    pad.knob = widgets::Picture(game.moveObj, "Knob", "ui/circle", {0, 0, 120, 120}, palette::kOrange).node();
    game.movePad = pad;
    // The lambda refers to the manager component, not to a local of Scene, so it stays usable
    // after Scene returns.
    auto& fire = widgets::TextButton(canvas, "FireBtn", "开火", {-145, 190, 200, 200, anchor::kBottomRight},
                                     [&game] { game.Fire(); });
    game.fireObj = fire.node();

    game.resultPanel = widgets::Panel(canvas, "ResultPanel", {0, 0, 760, 420});
    game.resultContext = widgets::Label(game.resultPanel, "Content", "", {0, 40, 680, 260});
    game.resultBtnText = widgets::Label(game.resultPanel, "Button", "", {0, -150, 300, 60});
}

const RegisterScene kScene("tank_battle", Scene);

}  // namespace
}  // namespace orvanta::tank_battle

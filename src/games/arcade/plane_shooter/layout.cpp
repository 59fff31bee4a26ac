/*
 * Builds the game's node tree and registers it as the scene "plane_shooter". The sky stands apart
 * from the flight, which holds the manager, the plane, the spawner and the bombs; the canvas comes
 * last because its label and button are wired into the manager and the bombs. Enemies, awards and
 * bullets are not built here but described as templates, which the spawner and the guns copy
 * during play. The components find their partners through the references set here.
 */
#include "engine/physics/collider_2d.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "plane_game.h"
#include "treatment/scene_manager.h"

namespace orvanta::plane_shooter {
namespace {

/// Sprites are drawn at the size that they show at: 135 pixels make a unit of a view 8 units high.
constexpr int kEnemyOrder = 5, kAwardOrder = 6, kBulletOrder = 7, kPlaneOrder = 8;

// The name is the middle of each sprite's name: "small" gives enemy_small, enemy_small_hit and
// boom_small_0 to boom_small_3.
struct EnemyLook {
    std::string_view name;
    int hp, score;
};
// Indexed by kind, and the same number is cast to `FJDZEnemyType`, so the rows must keep the order
// of that enum and of `kEnemyHalf`.
constexpr std::array<EnemyLook, kEnemyKinds> kEnemies{{{"small", 1, 100}, {"middle", 4, 300}, {"big", 12, 1000}}};
constexpr int kExplosionFrames = 4;

void Enemy(Node enemy, int kind) {
    const EnemyLook& look = kEnemies[kind];
    // The plane and the bullets know an enemy by this tag; without it neither would react to a
    // touch.
    enemy.SetTag("Enemy");
    auto& plane = enemy.Add<FJDZEnemy>();
    plane.look = AddSprite(enemy, fmt::format("enemy_{}", look.name), kEnemyOrder);
    plane.type = static_cast<FJDZEnemyType>(kind);
    plane.hull.hp = look.hp;
    plane.score = look.score;
    // The order matters: `FJDZEnemy::OnFrame` shows index 1, the plain look, whenever no flash is
    // running.
    plane.hitSprites = {fmt::format("enemy_{}_hit", look.name), fmt::format("enemy_{}", look.name)};
    for (int frame = 0; frame < kExplosionFrames; ++frame)
        plane.explosionSprites.push_back(fmt::format("boom_{}_{}", look.name, frame));
    // `kEnemyHalf` holds half sizes, which the bot reads too, so the box takes them doubled.
    AddBoxTrigger(enemy, 2.f * kEnemyHalf[kind]);
}

// Type 0 is the gun and type 1 the bomb, as `FJDZPlayer::OnTriggerEnter` tells them apart; it
// ignores other types.
void Award(Node award, int type) {
    AddSprite(award, type == 0 ? "award_gun" : "award_bomb", kAwardOrder);
    award.Add<FJDZAward>().type = type;
    AddBoxTrigger(award, {0.7f, 0.9f});
}

void Bullet(Node bullet) {
    AddSprite(bullet, "bullet", kBulletOrder);
    bullet.Add<FJDZBullet>();
    AddBoxTrigger(bullet, {0.14f, 0.34f});
}

// The offset is from the plane's middle, and a bullet starts where its gun stands.
FJDZGun& Gun(Node plane, std::string name, Vec2 at) {
    auto& gun = plane.Child(std::move(name)).At(at.x, at.y).Add<FJDZGun>();
    gun.bullet = Template("Bullet", Bullet);
    return gun;
}

Node Player(Node root) {
    const Node plane = root.Child("Player");
    plane.SetPosition(FJDZPlayer::kStart);
    AddSprite(plane, "plane_0", kPlaneOrder);
    kit::ForEyes(plane);
    AddBoxTrigger(plane, 2.f * kPlaneHalf);
    auto& player = plane.Add<FJDZPlayer>();
    player.sprites = {"plane_0", "plane_1"};
    player.fjdzGunTop = Gun(plane, "GunTop", {0, 0.6f});
    player.fjdzGunLeft = Gun(plane, "GunLeft", {-0.42f, 0.2f});
    player.fjdzGunRight = Gun(plane, "GunRight", {0.42f, 0.2f});
    player.audioSource = plane.Add<AudioSource>("sfx/power_up");
    return plane;
}

/// Two tiles of sky, one above the other, that scroll down and come round.
void Sky(Node root) {
    const Node sky = root.Child("Background");
    // The tiles start at heights 0 and `kHeight`, exactly one tile apart, which the scrolling
    // relies on to leave no gap.
    for (int tile = 0; tile < 2; ++tile) {
        const Node piece = sky.Child("Tile").At(0, tile * FJDZBgTrans::kHeight);
        AddSprite(piece, tile == 0 ? "sky_0" : "sky_1", -100);
        piece.Add<FJDZBgTrans>();
        kit::AsBackground(piece);
    }
}

void Canvas(Node canvas, FJDZGameManager& game, FJDZBombManager& bombs) {
    // Under the frame's slots, out of the way of the enemies that come in at the top.
    game.guiText = widgets::Label(
        canvas, "Score", "Score:0", {30, -130, 320, 56, anchor::kTopLeft},
        {.size = 36, .color = palette::kWhite, .align = widgets::Align::Left, .outline = palette::kOutline});
    kit::InOwnColors(game.guiText->node());
    // At the right edge, clear of the frame's corners and of the plane's usual way.
    const Node hand = widgets::Group(canvas, "Bombs", {-30, -40, 150, 230, anchor::kRight});
    // The button's node is kept, not the button, since `ShowCount` switches it on and off with the
    // number of bombs.
    bombs.bomb = widgets::IconButton(
                     hand, "Bomb", "bomb_icon", {0, 40, 140, 140}, [&bombs] { bombs.UseABomb(); }, palette::kOrange)
                     .node();
    bombs.bombNumber = widgets::Label(hand, "Count", "X 0", {0, -75, 150, 64},
                                      {.size = 44, .color = palette::kWhite, .outline = palette::kInk});
    kit::InOwnColors(hand);
}

void Scene(Node root) {
    Sky(root);
    // Spawned enemies, awards and bullets become children of this node, beside the components that
    // make them.
    const Node flight = root.Child("Flight");
    auto& game = flight.Child("GameManager").Add<FJDZGameManager>();
    game.bgmAudioSource = kit::AddMusic(game.node(), "music/sky_patrol");
    game.fjPlayer = Player(flight).Get<FJDZPlayer>();
    // New enemies and awards take their height from this node; only their x is drawn at random.
    auto& spawn = flight.Child("Spawn").At(0, 4.9f).Add<FJDZSpawn>();
    for (int kind = 0; kind < kEnemyKinds; ++kind)
        spawn.enemies[kind] = Template(fmt::format("Enemy{}", kind), [kind](Node enemy) { Enemy(enemy, kind); });
    for (int type = 0; type < 2; ++type)
        spawn.awards[type] = Template(fmt::format("Award{}", type), [type](Node award) { Award(award, type); });
    spawn.audioSource = spawn.node().Add<AudioSource>("sfx/whoosh");
    game.spawn = spawn;
    const Node bombNode = flight.Child("BombManager");
    bombNode.Add<AudioSource>("sfx/explode");
    auto& bombs = bombNode.Add<FJDZBombManager>();
    bombs.audioSource = bombNode.Get<AudioSource>();
    const Node canvas = widgets::ScreenCanvas(root);
    // The full name is needed because the function `Canvas` above hides the type of the same name.
    game.canvas = canvas.Get<orvanta::Canvas>();
    Canvas(canvas, game, bombs);
}

const RegisterScene kScene("plane_shooter", Scene);

}  // namespace
}  // namespace orvanta::plane_shooter

/*
 * Builds the scene of this block-breaking game in code and registers it under the name
 * balls_blocks. The small builders up front describe templates, such as a ball, a block, a pickup
 * or a burst of sparks, which Scene and PlayerOf hand over for use at run time. Scene itself sets
 * up what exists once: walls, row and slot anchors, player, aiming line, canvas and controllers.
 * Parts find each other through fields filled here and through a few node names, tags and layers
 * that the run-time code compares.
 */
#include "core/look/filter_safe.h"
#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "game.h"
#include "games/kit/game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::balls_blocks {
namespace {

/// Drawing orders of the world, back to front.
namespace order {
inline constexpr int kBoard = 1, kScore = 2, kLine = 3, kShadow = 4, kBlock = 5, kNumber = 6, kBall = 7, kEffect = 8;
}

constexpr int kLooks = 6;
const Color kNumberInk = palette::kWhite;

// The node itself is scaled to 0.1, so code that animates its scale must come back to 0.1 rather
// than 1. The outline grows with the text: size 28 gives a width of 2. Callers use the returned
// label to change what differs, such as the score's outline.
WorldText& AddText(Node node, std::string text, float size, int sortingOrder) {
    // Drawn at a tenth of its scale, as the blocks' numbers pulse from there.
    auto& label = node.SetScale(0.1f).Add<WorldText>(std::move(text), size, kNumberInk);
    label.pixelsPerUnit = 10;
    label.bold = true;
    label.outlineWidth = size / 14;
    label.outlineColor = palette::kNight;
    label.sortingOrder = sortingOrder;
    return label;
}

// Makes a burst that waits for Play, since playOnShow is off. Templates that are effects of their
// own switch it on through the returned reference.
ParticleSystem& Sparks(Node node, Color color, int burst) {
    auto& sparks = node.Add<ParticleSystem>();
    sparks.colors = {color, palette::kWhite};
    sparks.burst = burst;
    sparks.speed = {1.5f, 4};
    sparks.size = {0.08f, 0.18f};
    sparks.lifetime = {0.25f, 0.5f};
    sparks.drag = 3;
    sparks.playOnShow = false;
    sparks.sortingOrder = order::kEffect;
    return sparks;
}

void Ball(Node ball) {
    ball.SetTag("Ball").SetLayer(kBallLayer);
    auto& body = AddBody2D(ball, 0);
    body.freezeRotation = true;
    // Balls ignore their own layer, as a volley leaves one point in quick succession and would
    // otherwise knock itself apart.
    AddCircleCollider(ball, place::kBallRadius).Elastic().Ignore(kBallLayer);
    // The function Ball hides the class of that name here, hence the qualified name.
    auto& controller = ball.Add<balls_blocks::Ball>();
    controller.speed = place::kBallSpeed;
    controller.spriteBall = AddSprite(ball.Child("Sprite"), "ball", order::kBall);
}

void NumberedBlock(Node block) {
    auto& item = block.Add<Block>();
    AddBoxCollider(block, Vec2{place::kBlockSize}).Elastic();
    // The shadow is a sibling of the picture, not its child, so moving or scaling the Sprite node
    // leaves it in place.
    item.shadow = AddSprite(block.Child("Shadow").At(0.04f, -0.07f), "block_shadow", order::kShadow);
    item.mySprite = AddSprite(block.Child("Sprite"), "block_0", order::kBlock);
    item.textHealht = AddText(block.Child("Number"), "", 40, order::kNumber);
    item.fxHit = Sparks(block.Child("FxHit"), palette::kWhite, 6);
}

void Pickup(Node pickup) {
    auto& item = pickup.Add<BlockBall>();
    item.isBall = true;
    // A trigger instead of a solid collider lets balls fly through the pickup without turning.
    AddCircleTrigger(pickup, 0.3f);
    item.mySprite = AddSprite(pickup.Child("Sprite"), "pickup", order::kBlock);
    auto& glow = Sparks(pickup.Child("FxLoop"), palette::kYellow, 0);
    glow.rate = 6, glow.loop = true, glow.playOnShow = true, glow.speed = {0.2f, 0.5f}, glow.lifetime = {0.6f, 1};
    item.fxLoop = glow;
    item.fxGet = Sparks(pickup.Child("FxGet"), palette::kYellow, 14);
}

void Row(Node row) { row.Add<BlockGroup>(); }

void Boom(Node boom) { Sparks(boom, palette::kOrange, 24).playOnShow = true; }
void BallGet(Node effect) { Sparks(effect, palette::kYellow, 18).playOnShow = true; }
void HitSparks(Node effect) { Sparks(effect, palette::kWhite, 8).playOnShow = true; }
void ComboText(Node effect) { AddText(effect, "", 48, order::kEffect); }
void Rocket(Node rocket) { AddSprite(rocket, "ball", order::kEffect); }

/// The walls that the balls bounce off, and beside them the triggers that the aiming line's rays see and the floor
/// that catches the balls.
void Walls(Node board) {
    using enum SetTriggerPos::TriggerType;
    const Node walls = board.Child("Walls");
    // The sizes close the corners. A centre half a thickness beyond kSide puts the inner face
    // exactly at kSide, and the extra 2 lets the side walls and the top wall overlap by a full
    // thickness at each upper corner.
    constexpr float kThick = 1, kHigh = 2 * place::kTop + 2, kWide = 2 * place::kSide + 2;
    const float sideX = place::kSide + kThick / 2, topY = place::kTop + kThick / 2;
    AddBoxCollider(walls.Child("Left").At(-sideX, 0), {kThick, kHigh}).Elastic();
    AddBoxCollider(walls.Child("Right").At(sideX, 0), {kThick, kHigh}).Elastic();
    AddBoxCollider(walls.Child("Top").At(0, topY), {kWide, kThick}).Elastic();
    // Each trigger starts flush with its wall; SetTriggerPos then shifts it inwards by a ball's
    // radius. The sides and the top have separate layers so that GuideLine can leave out the wall
    // a ray has just left.
    const auto trigger = [walls](std::string name, Vec2 at, Vec2 size, int layer, SetTriggerPos::TriggerType type) {
        const Node node = walls.Child(std::move(name)).At(at).SetLayer(layer);
        AddBoxTrigger(node, size);
        node.Add<SetTriggerPos>().triggerType = type;
        return node;
    };
    trigger("TriggerL", {-sideX, 0}, {kThick, kHigh}, kRayLeftLayer, Left);
    trigger("TriggerR", {sideX, 0}, {kThick, kHigh}, kRayRightLayer, Right);
    // GuideLine::Predict compares this exact name to tell the top from the sides.
    trigger("TriggerReal T", {0, topY}, {kWide, kThick}, kRayTopLayer, Top);
    // The floor stays on the default layer, which none of the aiming masks name, and Ball::Landed
    // knows it by its tag.
    trigger("Floor", {0, place::kFloorTop - kThick / 2}, {kWide, kThick}, layers::kDefault, Bot).SetTag("InTrigger");
    // What the child sees of them: rails along the sides and the top.
    for (const float side : {-1.f, 1.f})
        AddSprite(walls.Child("Rail").At(side * (place::kSide + 0.06f), -0.22f), "rail_side", order::kBoard);
    AddSprite(walls.Child("Rail").At(0, place::kTop + 0.06f), "rail_top", order::kBoard);
}

void Board(Node root, CtrBlock& board) {
    const Node rows = root.Child("Rows");
    for (int i = 0; i < place::kRows; ++i)
        board.transfomY.push_back(rows.Child("Row" + std::to_string(i)).At(0, place::kFirstRowY - i * place::kRowStep));
    const Node slots = rows.Child("Slots");
    for (int i = 0; i < place::kSlots; ++i) {
        // Centres the slots on x = 0: five of them would stand at -2, -1, 0, 1 and 2 slot widths.
        // Dividing by 2.f keeps the half step that an even count needs.
        const float x = (i - (place::kSlots - 1) / 2.f) * place::kSlotWidth;
        board.firstTransform.push_back(slots.Child("Slot" + std::to_string(i)).At(x, place::kFirstRowY));
    }
    for (int look = 0; look < kLooks; ++look) board.blockSprites.emplace_back("block_" + std::to_string(look));
}

void GuideLineOf(Node aim, Player& player) {
    auto& guide = aim.Add<GuideLine>();
    // GuideLine shows and hides the line through ChildAt(0), so this must remain the first child
    // of the aim node.
    const Node line = aim.Child("Line");
    const auto band = [line](std::string name, float width, float from, float to) {
        auto& renderer = line.Child(std::move(name)).Add<LineRenderer>();
        renderer.SetWidth(width);
        renderer.startColor = palette::kWhite.WithAlpha(from);
        renderer.endColor = palette::kWhite.WithAlpha(to);
        renderer.sortingOrder = order::kLine;
        return Ref<LineRenderer>(renderer);
    };
    // The whole way, faintly; over it the way to the first bounce, fading.
    guide.lr0 = band("Path", 0.05f, 0.35f, 0.35f);
    guide.lr1 = band("Near", 0.1f, 1, 0);
    guide.lr2 = band("Bounce", 0.1f, 0.8f, 0);
    guide.lr3 = band("Spare", 0.1f, 0.8f, 0);
    for (const char* name : {"Dot0", "Dot1"})
        guide.dots.push_back(AddSprite(line.Child(name), "dot", order::kLine).node().Hide());
    player.guideLine = guide;
}

void PlayerOf(Node root, Node canvas, Node backdrop) {
    const Node node = root.Child("Player").At(0, place::kLaunchY);
    auto& player = node.Add<Player>();
    player.canvasUI = canvas.Get<orvanta::Canvas>();
    player.bg = backdrop;
    player.balls = {Template("Ball", Ball)};
    GuideLineOf(node.Child("GuideLine"), player);
    player.center = AddSprite(node.Child("Center"), "ball", order::kBall).node().Hide();
    player.fxGet = Sparks(node.Child("FxGet"), palette::kYellow, 16);
    player.textGetBallCount = AddText(node.Child("GetBallCount"), "", 44, order::kEffect);
    // Invisible until Gather shows the number of pickups and fades it out again.
    player.textGetBallCount->color.a = 0;
}

void Controls(Node canvas, CtrUI& ui, Node aim) {
    const Node touch = widgets::Group(canvas, "TouchArea");
    touch.Add<Image>().color = colors::kClear;
    touch.Add<DragRotation>().playerCenter = aim;
    const Node back =
        widgets::FilterSafe(widgets::IconButton(canvas, "Home", "icons/home", {60, 60, 130, 130, anchor::kBottomLeft},
                                                [] { CtrUI::instance->play().Leave(); })
                                .node(),
                            palette::kOrange);
    back.Add<ButtonBase>();
    // returnBtn is the way out of the game; calling the balls back belongs to btnReturnBall below.
    ui.returnBtn = back;
    const Node gather = widgets::FilterSafe(
        widgets::IconButton(canvas, "ReturnBall", "icons/down", {-70, 200, 150, 150, anchor::kBottomRight},
                            [] { CtrUI::instance->Click_ReturnBall(); })
            .node(),
        palette::kGreen);
    gather.Add<ButtonBase>();
    ui.btnReturnBall = gather;
}

void Scene(Node root) {
    // The backdrop and the board's panel, which step aside for the gratings of visual stimulation.
    const Node background = root.Child("Background");
    kit::AsBackground(kit::WorldBackdrop(background, "toy_shelf").node());
    // The floor line of the panel lies under the launch point.
    AddSprite(background.Child("BoardPanel").At(0, -0.25f), "board", order::kBoard);

    const Node world = root.Child("World");
    // A shake moves this node and with it walls, blocks and player together, so their places
    // relative to one another hold.
    world.Add<TiltCamera>();
    Walls(world);
    auto& board = world.Child("CtrBlock").Add<CtrBlock>();
    Board(world, board);

    auto& pools = world.Child("CtrPool").Add<CtrPool>();
    pools.pBlockGroups = Template("BlockGroup", Row);
    pools.pComboEffect = Template("ComboEffect", ComboText);
    pools.pBlockDefault = Template("BlockDefault", NumberedBlock);
    pools.pBlockAddBall = Template("BlockAddBall", Pickup);
    pools.pFxBlockHit = Template("FxBlockHit", HitSparks);
    pools.pFxBlockBoom = Template("FxBlockBoom", Boom);
    pools.pFxBallGet = Template("FxBallGet", BallGet);
    pools.pRoket = Template("Roket", Rocket);
    root.Child("PoolManager").Add<PoolManager>();

    auto& sound = root.Child("SoundManager").Add<SoundManager>();
    sound.activeBGM = kit::AddMusic(sound.node(), "music/brick_bounce");

    const Node canvas = widgets::ScreenCanvas(root);
    auto& ui = canvas.Add<CtrUI>();
    ui.textScore = AddText(world.Child("Score").At(0, 0.4f), "0", 260, order::kScore);
    ui.textScore->color.a = 0.18f;
    ui.textScore->outlineWidth = 0;
    PlayerOf(world, canvas, background);
    // Looks the aim node up by path, so PlayerOf must have run first.
    Controls(canvas, ui, world.Find("Player/GuideLine"));
    ui.textBallCount = AddText(world.Child("BallCount").At(0, place::kLaunchY - 0.35f), "x1", 30, order::kEffect);
    world.Child("CtrGame").Add<CtrGame>();
}

// Constructing this object at start-up is what makes the scene known by its name.
const RegisterScene kScene("balls_blocks", Scene);

}  // namespace
}  // namespace orvanta::balls_blocks

/*
 * Builds the pictures of the lane runner from primitive meshes: road pieces, obstacles, pickups,
 * clouds and the character. The builders hang named child nodes under the node they are given,
 * mostly through Shape, so offsets are local and the caller decides where a thing stands. The only
 * state kept between calls is the store of rounded meshes. BuildCharacter must come before
 * SetupAccessory, which finds the accessories by node path and child order.
 */
#include "view.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "games/kit/figures.h"
#include "treatment/treat_manager.h"

namespace orvanta::lane_runner {
namespace {

const Color kRoad = Color::Hex(0x8f96b8), kRoadEdge = Color::Hex(0xf3e6c4), kLine = Color::Hex(0xfff7e0);
// Pieces take these in turn by id % 2, so neighbours in number differ; an id must not be negative,
// as -1 % 2 is -1 in C++.
const Color kGrass[] = {Color::Hex(0x8fd46e), Color::Hex(0x86cc66)};
const Color kTrunk = Color::Hex(0x9a6a45);
const Color kLeaves[] = {Color::Hex(0x4cb86a), Color::Hex(0x3fa35f), Color::Hex(0x78c85a)};

MeshRenderer& Shape(Node parent, std::string name, std::shared_ptr<const Mesh> mesh, Vec3 at, Vec3 scale, Color color,
                    bool lit = true) {
    auto& renderer =
        AddMesh(parent.Child(std::move(name)).At(at.x, at.y, at.z).SetScale(scale), std::move(mesh), color);
    renderer.lit = lit;
    return renderer;
}

// The size goes into the mesh and callers leave the scale at 1, since stretching a finished box
// would distort its round corners. The static map keeps the meshes alive until the program ends.
std::shared_ptr<const Mesh> Rounded(Vec3 size, float radius) {
    // Each size is made once.
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<const Mesh>> made;
    auto& mesh = made[{size.x, size.y, size.z, radius}];
    if (!mesh) mesh = primitives::RoundedBox(size, radius);
    return mesh;
}

/// The road and what lies beside it, from `from` along the piece for `length`.
void BuildGround(Node node, float from, float length, int id) {
    // Shapes stretch about their centre, so they sit at the midpoint: from -10 with length 10
    // gives -5 and covers -10 to 0.
    const float middle = from + length / 2;
    // Grass, road and lines lie at heights 0, 0.01 and 0.02; the small gaps keep the flat surfaces
    // from flickering through one another.
    Shape(node, "Road", primitives::Plane(), {0, 0.01f, middle}, {3.2f, 1, length}, kRoad);
    // The meadow, which bends away with the road; under the stimulation the gratings take its place.
    if (TreatManager::currentStage != 4)
        Shape(node, "Grass", primitives::Plane(), {0, 0, middle}, {80, 1, length}, kGrass[id % 2], false);
    for (const float side : {-1.f, 1.f}) {
        Shape(node, "Edge", primitives::Cube(), {side * 1.7f, 0.06f, middle}, {0.2f, 0.12f, length}, kRoadEdge);
        // Dashes between the lanes.
        Shape(node, "Line", primitives::Plane(), {side * 0.5f, 0.02f, middle}, {0.05f, 1, length}, kLine, false);
    }
}

}  // namespace

void BuildSegment(Node node, const Segment& segment, const SegmentKind& kind, float groundBefore) {
    const float length = segment.length;
    BuildGround(node, 0, length, segment.id);
    if (groundBefore > 0) BuildGround(node, -groundBefore, groundBefore, segment.id);
    // A few trees on either side, placed by the piece's number so that neighbours differ.
    RandomSource random(static_cast<uint64_t>(segment.id) * 7919 + 3);
    // The division is cut to a whole number and raised to at least 2, one tree for each side:
    // length 40 gives 3, while length 20 gives 1 and so 2.
    const int trees = std::max(2, static_cast<int>(length / 12));
    for (int i = 0; i < trees; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        const Node tree = node.Child("Tree").At(side * random.Range(4.f, 8.f), 0, random.Range(0.f, length));
        const float size = random.Range(0.8f, 1.4f);
        tree.SetScale(size);
        Shape(tree, "Trunk", primitives::ThinCylinder(), {0, 0.5f, 0}, {0.25f, 1, 0.25f}, kTrunk);
        Shape(tree, "Crown", primitives::SmallSphere(), {0, 1.5f, 0}, {1.3f, 1.5f, 1.3f}, random.Pick(kLeaves));
    }
    (void)kind;
}

// Everything is built around x = 0 with the ground at y = 0, so lane and distance come from the
// node. There is no default case: a kind without a branch leaves the node empty.
void BuildObstacle(Node node, const Obstacle& obstacle) {
    switch (obstacle.kind) {
        case ObstacleKind::Barrier: {
            // A low striped hurdle to jump.
            Shape(node, "Board", Rounded({3.0f, 0.22f, 0.14f}, 0.06f), {0, 0.28f, 0}, Vec3{1}, Color::Hex(0xf25c54));
            // The stripes are 0.02 taller and deeper than the board, so they stand 0.01 proud of
            // it on each face instead of sharing its surface.
            Shape(node, "Stripe", Rounded({0.5f, 0.24f, 0.16f}, 0.06f), {-0.75f, 0.28f, 0}, Vec3{1}, colors::kWhite);
            Shape(node, "Stripe", Rounded({0.5f, 0.24f, 0.16f}, 0.06f), {0.75f, 0.28f, 0}, Vec3{1}, colors::kWhite);
            for (const float x : {-1.35f, 1.35f})
                Shape(node, "Leg", primitives::Cube(), {x, 0.1f, 0}, {0.1f, 0.2f, 0.3f}, Color::Hex(0x6b5a8e));
            break;
        }
        // The bar is 0.7 high around 1.2, which leaves 0.85 free beneath it.
        case ObstacleKind::HighBar: {
            // A bar high across the track, to slide under.
            Shape(node, "Bar", Rounded({3.4f, 0.7f, 0.16f}, 0.08f), {0, 1.2f, 0}, Vec3{1}, Color::Hex(0xffb627));
            Shape(node, "Band", Rounded({3.0f, 0.16f, 0.18f}, 0.06f), {0, 1.2f, 0}, Vec3{1}, Color::Hex(0x3b3f63));
            for (const float x : {-1.75f, 1.75f})
                Shape(node, "Post", primitives::ThinCylinder(), {x, 0.8f, 0}, {0.14f, 1.6f, 0.14f},
                      Color::Hex(0x6b5a8e));
            break;
        }
        case ObstacleKind::Barricade: {
            // A tall crate in one lane, to go round.
            Shape(node, "Crate", Rounded({0.8f, 1.0f, 0.3f}, 0.08f), {0, 0.5f, 0}, Vec3{1}, Color::Hex(0xff8f2e));
            Shape(node, "Stripe", Rounded({0.82f, 0.16f, 0.32f}, 0.05f), {0, 0.7f, 0}, Vec3{1}, colors::kWhite);
            Shape(node, "Stripe", Rounded({0.82f, 0.16f, 0.32f}, 0.05f), {0, 0.3f, 0}, Vec3{1}, colors::kWhite);
            break;
        }
        case ObstacleKind::Patrol: {
            // A rolling barrel that sweeps across the lanes.
            const Node roll = node.Child("Roll").At(0, 0.25f, 0);
            // The cylinder's axis is upright, so 90 degrees about z lays it across the track. Its
            // radius of 0.25 equals the height of Roll, so the barrel touches the ground and can
            // turn about its own centre.
            Shape(roll, "Barrel", primitives::Cylinder(), {0, 0, 0}, {0.5f, 0.66f, 0.5f}, Color::Hex(0x956df0))
                .node()
                .SetLocalEuler({0, 0, 90});
            Shape(roll, "Hoop", primitives::Cylinder(), {0, 0, 0}, {0.54f, 0.12f, 0.54f}, Color::Hex(0xffcb38))
                .node()
                .SetLocalEuler({0, 0, 90});
            break;
        }
        case ObstacleKind::Missile: {
            // A toy rocket that flies at the runner, nose first.
            const Node body = node.Child("Body").At(0, 0.5f, 0);
            Shape(body, "Tube", primitives::Cylinder(), {0, 0, 0}, {0.36f, 0.8f, 0.36f}, Color::Hex(0xf65e5e))
                .node()
                .SetLocalEuler({90, 0, 0});
            // The tube reaches from -0.4 to 0.4, and this cone, 0.3 long around -0.55, starts
            // where it ends. Turning -90 degrees about x points the tip to negative z, toward the
            // oncoming runner; the flame mirrors it.
            Shape(body, "Nose", primitives::Cone(), {0, 0, -0.55f}, {0.36f, 0.3f, 0.36f}, colors::kWhite)
                .node()
                .SetLocalEuler({-90, 0, 0});
            Shape(body, "Flame", primitives::Cone(), {0, 0, 0.55f}, {0.26f, 0.3f, 0.26f}, Color::Hex(0xffcb38), false)
                .node()
                .SetLocalEuler({90, 0, 0});
            break;
        }
    }
}

const char* IconOf(PowerUp type) {
    switch (type) {
        case PowerUp::Magnet: return "emoji/magnet";
        case PowerUp::Multiplier: return "emoji/glowing-star";
        case PowerUp::Invincibility: return "emoji/shield";
        case PowerUp::ExtraLife: return "emoji/red-heart";
        // Values without a line of their own fall back to the coin, so the result is never null.
        default: return "emoji/coin";
    }
}

void BuildPickup(Node node, const Pickup& pickup) {
    const Node spin = node.Child("Spin").At(0, 0.5f, 0);
    switch (pickup.kind) {
        case PickupKind::Coin:
            Shape(spin, "Coin", primitives::Cylinder(), {0, 0, 0}, {0.42f, 0.07f, 0.42f}, Color::Hex(0xffc93c))
                .node()
                .SetLocalEuler({90, 0, 0});
            break;
        case PickupKind::Diamond:
            Shape(spin, "Gem", primitives::Cube(), {0, 0, 0}, {0.32f, 0.32f, 0.32f}, Color::Hex(0x5fd0ff))
                .node()
                .SetLocalEuler({45, 0, 45});
            break;
        case PickupKind::PowerUp: {
            Shape(spin, "Bubble", primitives::Sphere(), {0, 0, 0}, Vec3{0.62f}, Color::Hex(0xbfe8ff));
            // The bubble's radius is 0.31, so z = -0.34 puts the icon just in front of it, on the
            // side the runner comes from.
            auto& icon = AddSprite(spin.Child("Icon").At(0, 0, -0.34f).SetScale(0.45f), IconOf(pickup.powerUp), 5);
            (void)icon;
            break;
        }
    }
}

void BuildCloud(Node node, int variant) {
    const Color white = Color::Hex(0xffffff);
    Shape(node, "Puff", primitives::SmallSphere(), {0, 0, 0}, {5, 1.6f, 2.4f}, white, false);
    Shape(node, "Puff", primitives::SmallSphere(), {variant % 2 ? 1.6f : -1.6f, 0.6f, 0}, {3, 1.6f, 2}, white, false);
}

Animator& BuildCharacter(Node node, const CharacterInfo& character, int accessory) {
    kit::PersonLook look;
    look.height = 1.2f;
    look.head = 1.2f;
    // The names must match the character data exactly; a character with another name keeps the
    // default colours of the look.
    if (character.name == "小火箭") {
        look.shirt = Color::Hex(0xf65e5e), look.shorts = Color::Hex(0x3b3f63), look.hair = Color::Hex(0x2b1d14);
    } else if (character.name == "小星星") {
        look.shirt = Color::Hex(0x956df0), look.shorts = Color::Hex(0xf871ac), look.hair = Color::Hex(0xe0a030);
        look.skin = Color::Hex(0xe8b48a);
    }
    Animator& animator = kit::AddRunner(node, look);
    const Node head = node.Find("Figure/Hips/Spine/Head");
    // Accessories hang on the head so that they follow its motion; if the path finds nothing, they
    // hang on the given node instead.
    const Node wear = head ? head : node;
    const Node accessories = wear.Child("Accessories");
    // Each item gets its own node in list order, because SetupAccessory picks by position, not by
    // name.
    for (const CharacterInfo::Accessory& item : character.accessories) {
        const Node a = accessories.Child(item.name);
        if (item.name == "帽子") {
            Shape(a, "Cap", primitives::Sphere(), {0, 0.3f, 0.01f}, {0.34f, 0.2f, 0.34f}, Color::Hex(0xf65e5e));
            Shape(a, "Brim", primitives::Cylinder(), {0, 0.26f, -0.16f}, {0.26f, 0.02f, 0.2f}, Color::Hex(0xf65e5e));
        } else if (item.name == "围巾") {
            Shape(a, "Scarf", primitives::Cylinder(), {0, -0.02f, 0}, {0.24f, 0.08f, 0.24f}, Color::Hex(0xffcb38));
        } else if (item.name == "头盔") {
            Shape(a, "Helmet", primitives::Sphere(), {0, 0.24f, 0.02f}, {0.4f, 0.34f, 0.4f}, Color::Hex(0xf3f3f3));
            Shape(a, "Visor", primitives::Sphere(), {0, 0.2f, -0.14f}, {0.28f, 0.1f, 0.12f}, Color::Hex(0x38a1f3));
        } else {
            Shape(a, "Crown", primitives::Cylinder(), {0, 0.36f, 0.02f}, {0.24f, 0.1f, 0.24f}, Color::Hex(0xffcb38));
            for (const float x : {-0.08f, 0.f, 0.08f})
                Shape(a, "Point", primitives::Cone(), {x, 0.45f, -0.08f}, {0.06f, 0.09f, 0.06f}, Color::Hex(0xffcb38));
        }
    }
    SetupAccessory(node, accessory);
    return animator;
}

void SetupAccessory(Node figure, int used) {
    const Node head = figure.Find("Figure/Hips/Spine/Head/Accessories");
    if (!head) return;
    int i = 0;
    // The counter moves on with each child: with used = 1 the second child shows and the rest
    // hide, while -1 or a number past the end matches none.
    for (const Node a : head.children()) a.SetActive(i++ == used);
}

}  // namespace orvanta::lane_runner

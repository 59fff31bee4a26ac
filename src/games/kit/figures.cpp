/*
 * Builds people, four-legged animals and birds from rounded blocks and balls hung on a tree of
 * joints, and gives each the clips idle, walk, run, jump and die. Each builder makes its joints at
 * a standard size under one scaled node, registers the moving ones in a Rig with their values at
 * rest, and then describes the clips as keys for those part numbers. All parts must be registered
 * before the first clip is made, since a clip covers the parts known at that moment. Figures face
 * -z. The idle, walk and run clips loop; jump and die are not set to.
 */
#include "games/kit/figures.h"

#include "core/look/palette.h"
#include "engine/render/mesh_renderer.h"

namespace orvanta::kit {
namespace {

constexpr Color kEye = Color::Hex(0x1f1a2e);
using enum Animated;

/// A rounded block centred at `at`. With its two smaller sides equal and its radius half of them, it is a capsule.
Node Block(Node parent, std::string name, Vec3 at, Vec3 size, Color color, float radius = -1) {
    const Node block = parent.Child(std::move(name)).SetLocalPosition(at);
    // A negative radius, the default, stands for half the smallest side: {0.09, 0.12, 0.09} is
    // rounded by 0.045. Zero is passed on as it is.
    const float rounding = radius >= 0 ? radius : std::min({size.x, size.y, size.z}) / 2;
    // The size goes into the mesh and not into the node's scale, so the rounding is not stretched
    // and children of the block would not inherit its size.
    AddMesh(block, primitives::RoundedBox(size, rounding), color);
    return block;
}

/// Parts of a tenth of a figure or less (eyes, noses, hands) show a few pixels across: a coarser sphere serves them,
/// and keeps a field of figures within the drawing's budget.
constexpr float kSmallPart = 0.1f;

/// A ball of `size` at `at`; `small` for one whose parent is already small.
Node Ball(Node parent, std::string name, Vec3 at, Vec3 size, Color color, bool small = false) {
    // Here the node itself is scaled, so whatever hangs on a ball is placed and sized in shares of
    // that ball.
    const Node ball = parent.Child(std::move(name)).SetLocalPosition(at).SetScale(size);
    // The largest side decides, and it is the local size, before any parent's scale. A glint of
    // 0.35 on an eye of 0.05 would count as large although it is 0.0175 across, which is why its
    // caller has to pass `small`.
    small |= std::max({size.x, size.y, size.z}) <= kSmallPart;
    AddMesh(ball, small ? primitives::SmallSphere() : primitives::Sphere(), color);
    return ball;
}

Node Joint(Node parent, std::string name, Vec3 at) { return parent.Child(std::move(name)).SetLocalPosition(at); }

/// Two dark eyes with a glint, `apart` from each other, looking along -z.
void Eyes(Node head, Vec3 at, float apart, float size) {
    for (const float side : {-1.f, 1.f}) {
        const Node eye = Ball(head, "Eye", at + Vec3{side * apart / 2, 0, 0}, Vec3{size}, kEye);
        // Offset and size are shares of the eye. The offset is about 0.47 long, just under the
        // ball's radius of 0.5, so the glint breaks through the surface at the front. It has the
        // same x on both eyes, as the reflection of one light would, and it is unlit so that shade
        // does not grey it.
        Ball(eye, "Glint", {0.2f, 0.2f, -0.38f}, Vec3{0.35f}, colors::kWhite, true).Get<MeshRenderer>().lit = false;
    }
}

/// The figure's moving parts with their poses at rest. A clip moves the parts that it names and holds the others at
/// rest, so that no pose of one clip lingers in another.
class Rig {
public:
    // The animator sits on the caller's node, above the scaled figure. The rig is a local helper
    // of the builders; the animator it refers to belongs to the node and outlives it.
    explicit Rig(Node node) : animator_(node.Add<Animator>()) {}

    // The movement of one part in one clip: `part` is a number from Add, and the keys are in
    // seconds. A single key holds the part in a fixed pose.
    struct Track {
        int part;
        std::vector<Keyframe> keys;
        Ease ease = Ease::InOutSine;
    };

    // The number returned is the part's place in the list, so parts are never removed or
    // reordered. One joint may be added several times, once for each property that moves. `rest`
    // must equal the value at which the joint was built, or the figure would shift as soon as a
    // clip plays.
    int Add(Node joint, Animated what, float rest) {
        parts_.push_back({joint, what, rest});
        return static_cast<int>(parts_.size() - 1);
    }
    Clip& Make(std::string name, const std::vector<Track>& tracks) {
        Clip& clip = animator_.State(std::move(name));
        // The walk goes over the parts and not over the tracks, which is what gives an unnamed
        // part its single key at rest. If two tracks name the same part, the first is used and the
        // other is passed over.
        for (int part = 0; part < std::ssize(parts_); ++part) {
            const auto track = std::ranges::find(tracks, part, &Track::part);
            const Part& moved = parts_[part];
            clip.On(moved.joint);
            if (track == tracks.end())
                clip.Curve(moved.what, {{0, moved.rest}});
            else
                clip.Curve(moved.what, track->keys, track->ease);
        }
        return clip;
    }
    Animator& animator() { return animator_; }

private:
    struct Part {
        Node joint;
        Animated what;
        float rest;
    };
    Animator& animator_;
    std::vector<Part> parts_;
};

/// There and back in `seconds`, starting at `from`, or half a cycle later with `late`.
std::vector<Keyframe> Swing(float seconds, float from, float to, bool late = false) {
    // The first and last values are equal, so the loop joins. Swing(1, 24, -24) runs 24, -24, 24
    // at 0, 0.5 and 1 second; with `late` it runs -24, 24, -24, which puts a second leg opposite
    // the first.
    if (late) std::swap(from, to);
    return {{0, from}, {seconds / 2, to}, {seconds, from}};
}

/// Up and down twice in a cycle, as a body does at each step.
std::vector<Keyframe> Bob(float seconds, float rest, float lift, float low = 0) {
    // For the runner's run, with a rest of 0.86, a lift of 0.06 and a low of 0.03 over 0.62
    // seconds, the hips are at 0.83 at the start, 0.92 at 0.155 seconds and 0.83 again at 0.31,
    // then repeat that.
    return {{0, rest - low},
            {seconds / 4, rest + lift},
            {seconds / 2, rest - low},
            {3 * seconds / 4, rest + lift},
            {seconds, rest - low}};
}

/// Keys given as the shares of a clip's length at which they fall.
std::vector<Keyframe> Over(float seconds, std::initializer_list<Keyframe> shares) {
    std::vector<Keyframe> keys;
    // Only the times are stretched: a share of 0.25 in a clip of 0.62 seconds falls at 0.155
    // seconds, with its value unchanged.
    for (const Keyframe& key : shares) keys.push_back({key.seconds * seconds, key.value});
    return keys;
}

/// Shifts a loop's keys later by a share of its length, wrapping round.
std::vector<Keyframe> Later(std::vector<Keyframe> keys, float share) {
    // The keys must not be empty, must run from 0 to the loop's length and must end on the value
    // they began with. The last key's time is taken as the length.
    const float length = keys.back().seconds, shift = share * length;
    std::vector<Keyframe> moved;
    // The key at the very end is left out, as it is the first key over again and would land on the
    // same time after wrapping.
    for (const Keyframe& key : keys)
        if (key.seconds < length) moved.push_back({Wrap(key.seconds + shift, length), key.value});
    std::ranges::sort(moved, {}, &Keyframe::seconds);
    const auto valueAt = [&](float seconds) {
        for (size_t i = 0; i + 1 < keys.size(); ++i)
            if (keys[i + 1].seconds >= seconds) {
                // Finds the first stretch that ends at or after the time and blends linearly
                // between its two keys.
                const float t = (seconds - keys[i].seconds) / (keys[i + 1].seconds - keys[i].seconds);
                return std::lerp(keys[i].value, keys[i + 1].value, t);
            }
        return keys.back().value;
    };
    // The new start is the old value one shift before the end. Swing(0.44, 45, -35) moved by 0.1
    // has its keys at 0.044 and 0.264 seconds; the old curve at 0.396 lies 0.8 of the way from -35
    // to 45, so 29 is put at 0 and again at 0.44. Without these two keys the loop would jump at
    // its seam.
    const float start = valueAt(Wrap(length - shift, length));
    if (moved.front().seconds > 0) moved.insert(moved.begin(), {0, start});
    moved.push_back({length, moved.front().value});
    return moved;
}

}  // namespace

// A person built 1.7 units tall and scaled to the height asked for: 1.36 gives a scale of 0.8. The
// clips move joints inside the scaled node, so their numbers hold for any height. `build` widens
// the body and sets the limbs further apart, and `head` enlarges the head about the top of the
// neck.
Animator& AddRunner(Node node, const PersonLook& look) {
    constexpr float kHipHeight = 0.86f, kStandard = 1.7f;
    const float build = look.build, head = look.head;
    const Node figure = node.Child("Figure").SetScale(look.height / kStandard);
    // The hips carry the whole body. From 0.86, the knee is 0.4 down and the sole 0.455 below
    // that, so the shoes end 0.005 above the ground. Changing a leg's length means changing
    // kHipHeight too.
    const Node hips = Joint(figure, "Hips", {0, kHipHeight, 0});
    Block(hips, "Pelvis", {0, 0.02f, 0}, {0.32f * build, 0.18f, 0.2f}, look.shorts, 0.07f);
    // The chest, head and arms hang on the spine and the legs on the hips, so a lean leaves the
    // legs where they are.
    const Node spine = Joint(hips, "Spine", {0, 0.08f, 0});
    Block(spine, "Chest", {0, 0.23f, 0}, {0.36f * build, 0.46f, 0.22f}, look.shirt, 0.09f);
    Block(spine, "Neck", {0, 0.48f, 0}, {0.09f, 0.12f, 0.09f}, look.skin);

    const Node skull = Joint(spine, "Head", {0, 0.52f, 0});
    Ball(skull, "Face", {0, 0.15f * head, 0}, Vec3{0.3f * head}, look.skin);
    // Set back a little, so that its front at -0.12 stays behind the face's front at -0.15 and
    // does not cover the eyes.
    Ball(skull, "Hair", {0, 0.2f * head, 0.035f * head}, Vec3{0.32f, 0.26f, 0.31f} * head, look.hair);
    Eyes(skull, Vec3{0, 0.16f, -0.135f} * head, 0.11f * head, 0.045f * head);
    Ball(skull, "Nose", Vec3{0, 0.12f, -0.15f} * head, Vec3{0.045f * head}, look.skin);
    Ball(skull, "Mouth", Vec3{0, 0.075f, -0.133f} * head, Vec3{0.075f, 0.022f, 0.03f} * head, Color::Hex(0xc0504d));
    for (const float side : {-1.f, 1.f})
        Ball(skull, "Ear", Vec3{side * 0.15f, 0.14f, 0} * head, Vec3{0.04f, 0.07f, 0.05f} * head, look.skin);

    Rig rig(node);
    // The hips take two parts, height and tilt. A positive AngleX swings a hanging limb forward,
    // towards -z, and tips an upright part backward; the knees therefore bend with negative angles
    // and the elbows with positive ones.
    const int lift = rig.Add(hips, Y, kHipHeight), fall = rig.Add(hips, AngleX, 0);
    const int lean = rig.Add(spine, AngleX, 0), nod = rig.Add(skull, AngleX, 0);
    int shoulders[2], elbows[2], legs[2], knees[2];
    for (const int side : {0, 1}) {
        const float x = side == 0 ? -1.f : 1.f;
        const Node shoulder = Joint(spine, side == 0 ? "ShoulderL" : "ShoulderR", {x * 0.22f * build, 0.42f, 0});
        // Each limb's block hangs below its joint, so the joint turns it about its upper end. The
        // sleeve reaches from 0.02 above the shoulder to 0.24 below it.
        Block(shoulder, "Sleeve", {0, -0.11f, 0}, {0.11f, 0.26f, 0.11f}, look.shirt);
        const Node elbow = Joint(shoulder, "Elbow", {0, -0.26f, 0});
        Block(elbow, "Forearm", {0, -0.11f, 0}, {0.085f, 0.25f, 0.085f}, look.skin);
        Ball(elbow, "Hand", {0, -0.25f, 0}, Vec3{0.1f}, look.skin);

        const Node leg = Joint(hips, side == 0 ? "LegL" : "LegR", {x * 0.09f * build, 0, 0});
        Block(leg, "Thigh", {0, -0.1f, 0}, {0.15f, 0.22f, 0.16f}, look.shorts, 0.06f);
        Block(leg, "Leg", {0, -0.22f, 0}, {0.12f, 0.38f, 0.12f}, look.skin);
        // The knee is at 0.4 and the block above it ends at 0.41, so the two halves of the leg
        // overlap and no gap opens when it bends.
        const Node knee = Joint(leg, "Knee", {0, -0.4f, 0});
        Block(knee, "Shin", {0, -0.19f, 0}, {0.11f, 0.38f, 0.11f}, look.skin);
        Block(knee, "Shoe", {0, -0.41f, -0.045f}, {0.13f, 0.09f, 0.25f}, look.shoes, 0.04f);

        shoulders[side] = rig.Add(shoulder, AngleX, 0);
        // Rests slightly bent. The idle, jump and die clips name no elbow and so keep these 10
        // degrees.
        elbows[side] = rig.Add(elbow, AngleX, 10);
        legs[side] = rig.Add(leg, AngleX, 0);
        knees[side] = rig.Add(knee, AngleX, 0);
    }

    constexpr float kIdle = 2.4f;
    rig.Make("idle", {{lean, Swing(kIdle, 0, -2)},
                      {nod, Swing(kIdle, 0, 3)},
                      {shoulders[0], Swing(kIdle, 3, -3)},
                      {shoulders[1], Swing(kIdle, 3, -3, true)},
                      {lift, Swing(kIdle, kHipHeight, kHipHeight - 0.008f)}})
        .Loop();

    constexpr float kWalk = 1;
    // In the first half the leg goes from 24 to -24 with the foot on the ground and the knee
    // almost straight. In the second half it comes forward again, and the bend of 45 at 0.75 lifts
    // the foot clear. The other knee takes the same keys half a cycle later, to match its leg, and
    // each arm swings against the leg on its own side.
    const auto walkKnee = Over(kWalk, {{0, -5}, {0.5f, -5}, {0.75f, -45}, {1, -5}});
    rig.Make("walk", {{lift, Bob(kWalk, kHipHeight, 0.025f)},
                      {lean, {{0, -3}}},
                      {legs[0], Swing(kWalk, 24, -24)},
                      {legs[1], Swing(kWalk, 24, -24, true)},
                      {knees[0], walkKnee},
                      {knees[1], Later(walkKnee, 0.5f)},
                      {shoulders[0], Swing(kWalk, -20, 20)},
                      {shoulders[1], Swing(kWalk, -20, 20, true)},
                      {elbows[0], {{0, 18}}},
                      {elbows[1], {{0, 18}}}})
        .Loop();

    constexpr float kRun = 0.62f;
    // The deepest bend, 105, falls at 0.72 of the cycle, about 0.45 seconds in, while the leg is
    // on its way forward.
    const auto runKnee = Over(kRun, {{0, -15}, {0.25f, -30}, {0.5f, -45}, {0.72f, -105}, {1, -15}});
    rig.Make("run", {{lift, Bob(kRun, kHipHeight, 0.06f, 0.03f)},
                     {lean, {{0, -14}}},
                     {nod, {{0, 8}}},
                     {legs[0], Swing(kRun, 48, -36)},
                     {legs[1], Swing(kRun, 48, -36, true)},
                     {knees[0], runKnee},
                     {knees[1], Later(runKnee, 0.5f)},
                     {shoulders[0], Swing(kRun, -55, 50)},
                     {shoulders[1], Swing(kRun, -55, 50, true)},
                     {elbows[0], {{0, 85}}},
                     {elbows[1], {{0, 85}}}})
        .Loop();

    constexpr float kJump = 0.9f;
    // A crouch at 0.17, the top at 0.5 with the legs drawn up, and a give at the knees on landing.
    // In the crouch the thigh is at 40 and the shin at 40 - 75 = -35, which shortens the leg by
    // about 0.17; the hips drop by 0.16, so the feet stay near the ground. Change these together.
    // The keys start and end at the rest values.
    const auto jumpLeg = Over(kJump, {{0, 0}, {0.17f, 40}, {0.35f, 10}, {0.5f, 55}, {0.8f, 15}, {1, 0}});
    const auto jumpKnee = Over(kJump, {{0, 0}, {0.17f, -75}, {0.35f, -15}, {0.5f, -85}, {0.8f, -20}, {1, 0}});
    const auto jumpArm = Over(kJump, {{0, 0}, {0.17f, -35}, {0.4f, 160}, {0.75f, 60}, {1, 0}});
    rig.Make("jump", {{lift, Over(kJump, {{0, kHipHeight},
                                          {0.17f, kHipHeight - 0.16f},
                                          {0.5f, kHipHeight + 0.7f},
                                          {0.85f, kHipHeight - 0.06f},
                                          {1, kHipHeight}})},
                      {lean, Over(kJump, {{0, 0}, {0.17f, -22}, {0.4f, 0}, {0.85f, -10}, {1, 0}})},
                      {legs[0], jumpLeg},
                      {legs[1], jumpLeg},
                      {knees[0], jumpKnee},
                      {knees[1], jumpKnee},
                      {shoulders[0], jumpArm},
                      {shoulders[1], jumpArm}});

    constexpr float kDie = 1.1f, kLying = 0.14f;
    // After a slight tip forward the body goes over on its back. It turns about the hips, so these
    // must also come down, from 0.86 to 0.14, or it would lie in the air. Both tracks share their
    // key times and their bounce to stay in step. The last two keys are equal, so the body lies
    // still from 0.825 seconds on. The limbs end at unequal angles, which keeps the pose from
    // looking stiff.
    rig.Make("die", {{fall, Over(kDie, {{0, 0}, {0.15f, -8}, {0.75f, 84}, {1, 84}}), Ease::OutBounce},
                     {lift, Over(kDie, {{0, kHipHeight}, {0.15f, kHipHeight - 0.05f}, {0.75f, kLying}, {1, kLying}}),
                      Ease::OutBounce},
                     {shoulders[0], Over(kDie, {{0, 0}, {0.75f, 25}, {1, 25}})},
                     {shoulders[1], Over(kDie, {{0, 0}, {0.75f, 10}, {1, 10}})},
                     {legs[0], Over(kDie, {{0, 0}, {0.75f, 12}, {1, 12}})}});
    return rig.animator();
}

Animator& AddAnimal(Node node, const AnimalLook& look) {
    constexpr float kStandard = 0.8f;
    // The body's height follows from the legs, so that the paws end within 0.005 of the ground at
    // any leg length: 0.38 puts the body at 0.52.
    const float length = look.length, legLength = 0.38f * look.legs, bodyHeight = legLength + 0.14f;
    const Node figure = node.Child("Figure").SetScale(look.height / kStandard);
    // A joint on the ground, above the body in the tree, so that the whole animal can roll over
    // sideways apart from the body's own bob and pitch.
    const Node roll = Joint(figure, "Fall", {});
    const Node body = Joint(roll, "Body", {0, bodyHeight, 0});
    Block(body, "Trunk", {}, {0.34f, 0.32f, 0.8f * length}, look.coat, 0.14f);
    Block(body, "Belly", {0, -0.08f, 0}, {0.27f, 0.18f, 0.62f * length}, look.belly, 0.08f);

    const Node head = Joint(body, "Head", {0, 0.16f, -0.36f * length});
    Block(head, "Skull", {0, 0.08f, -0.06f}, {0.3f, 0.28f, 0.3f}, look.coat, 0.12f);
    Block(head, "Snout", {0, 0.02f, -0.24f}, {0.17f, 0.14f, 0.18f}, look.belly, 0.065f);
    Ball(head, "Nose", {0, 0.075f, -0.33f}, Vec3{0.075f, 0.06f, 0.06f}, look.nose);
    Eyes(head, {0, 0.15f, -0.205f}, 0.14f, 0.05f);
    const Color earColor = palette::Darker(look.coat, 0.15f);
    for (const float side : {-1.f, 1.f}) {
        if (look.pointedEars) {
            // Both kinds of ear lean outwards, hence the sign of `side`. The flap's offset grows
            // with its height, so a longer ear stays rooted at its joint: this one grows upwards,
            // the other downwards.
            const Node ear = Joint(head, "Ear", {side * 0.1f, 0.2f, -0.04f}).SetLocalEuler({0, 0, -side * 14});
            Block(ear, "Flap", {0, 0.05f * look.ears, 0}, {0.1f, 0.12f * look.ears, 0.05f}, earColor, 0.025f);
        } else {
            const Node ear = Joint(head, "Ear", {side * 0.165f, 0.17f, -0.03f}).SetLocalEuler({0, 0, side * 12});
            Block(ear, "Flap", {0, -0.07f * look.ears, 0}, {0.06f, 0.2f * look.ears, 0.13f}, earColor, 0.03f);
        }
    }
    const Node tail = Joint(body, "Tail", {0, 0.08f, 0.38f * length});
    // The slant of 50 degrees has a node of its own, since the clips turn the tail joint and the
    // wag should not disturb it.
    const Node bone = Joint(tail, "Bone", {}).SetLocalEuler({50, 0, 0});
    Block(bone, "Brush", {0, 0.15f * look.tail, 0}, {0.075f, 0.32f * look.tail, 0.075f}, look.coat);

    Rig rig(node);
    const int lift = rig.Add(body, Y, bodyHeight), pitch = rig.Add(body, AngleX, 0);
    const int fall = rig.Add(roll, Angle, 0), drop = rig.Add(roll, Y, 0);
    const int nod = rig.Add(head, AngleX, 0), wag = rig.Add(tail, AngleY, 0);
    int legs[4];  // front left, front right, back left, back right
    for (int i = 0; i < 4; ++i) {
        // Odd numbers are on the right and the first two in front; the clips below rely on this
        // order.
        const float x = i % 2 == 0 ? -0.1f : 0.1f, z = (i < 2 ? -0.27f : 0.28f) * length;
        constexpr const char* kNames[] = {"LegFL", "LegFR", "LegBL", "LegBR"};
        const Node leg = Joint(body, kNames[i], {x, -0.08f, z});
        // Reaches 0.04 below the leg's length, so its lower end is buried in the paw.
        Block(leg, "Shank", {0, -legLength / 2 - 0.02f, 0}, {0.11f, legLength + 0.04f, 0.12f}, look.coat);
        Block(leg, "Paw", {0, -legLength - 0.03f, -0.025f}, {0.13f, 0.07f, 0.17f}, look.belly, 0.03f);
        legs[i] = rig.Add(leg, AngleX, 0);
    }

    constexpr float kIdle = 2;
    // Eight sweeps of 44 degrees, a quarter of a second each. Their number is even, so the tail
    // ends on the side where it began.
    rig.Make("idle", {{wag, Over(kIdle, {{0, -22},
                                         {0.125f, 22},
                                         {0.25f, -22},
                                         {0.375f, 22},
                                         {0.5f, -22},
                                         {0.625f, 22},
                                         {0.75f, -22},
                                         {0.875f, 22},
                                         {1, -22}})},
                      {nod, Swing(kIdle, 0, -7)},
                      {lift, Swing(kIdle, bodyHeight, bodyHeight + 0.006f)}})
        .Loop();

    constexpr float kWalk = 0.8f;
    // Diagonal pairs step together: front left with back right, then front right with back left.
    rig.Make("walk", {{legs[0], Swing(kWalk, 22, -22)},
                      {legs[3], Swing(kWalk, 22, -22)},
                      {legs[1], Swing(kWalk, 22, -22, true)},
                      {legs[2], Swing(kWalk, 22, -22, true)},
                      {lift, Bob(kWalk, bodyHeight, 0.015f)},
                      {nod, Bob(kWalk, 0, 3)},
                      {wag, Swing(kWalk, -15, 15)}})
        .Loop();

    constexpr float kRun = 0.44f;
    // The front and back pairs swing against each other, so the legs gather under the body and
    // spread out again. The right leg of each pair follows the left by a tenth of the cycle, 0.044
    // seconds, which breaks up the symmetry.
    rig.Make("run", {{legs[0], Swing(kRun, 45, -35)},
                     {legs[1], Later(Swing(kRun, 45, -35), 0.1f)},
                     {legs[2], Swing(kRun, -40, 40)},
                     {legs[3], Later(Swing(kRun, -40, 40), 0.1f)},
                     {pitch, Swing(kRun, -7, 7)},
                     {lift, Swing(kRun, bodyHeight, bodyHeight + 0.07f)},
                     {nod, Swing(kRun, 5, -5)},
                     {wag, Swing(kRun, -10, 10)}})
        .Loop();

    constexpr float kJump = 0.8f;
    // The front legs reach forward while the back ones stretch out behind, and both change sides
    // for the landing.
    const auto front = Over(kJump, {{0, 0}, {0.18f, -10}, {0.38f, 65}, {0.7f, -15}, {1, 0}});
    const auto back = Over(kJump, {{0, 0}, {0.18f, 25}, {0.38f, -60}, {0.7f, 20}, {1, 0}});
    rig.Make("jump", {{lift, Over(kJump, {{0, bodyHeight},
                                          {0.18f, bodyHeight - 0.07f},
                                          {0.5f, bodyHeight + 0.45f},
                                          {0.85f, bodyHeight - 0.03f},
                                          {1, bodyHeight}})},
                      {pitch, Over(kJump, {{0, 0}, {0.18f, 10}, {0.38f, -22}, {0.7f, 16}, {1, 0}})},
                      {legs[0], front},
                      {legs[1], front},
                      {legs[2], back},
                      {legs[3], back}});

    // Half the trunk's width, and the ear below it.
    constexpr float kDie = 1, kLyingHeight = 0.25f;
    // The roll turns about the ground, which brings the body's middle down to height 0; the drop,
    // in spite of its name, raises it by 0.25 so that it lies on the ground and not half in it.
    // After the roll the legs point sideways, so their length does not matter here.
    rig.Make("die", {{fall, Over(kDie, {{0, 0}, {0.7f, 90}, {1, 90}}), Ease::OutBounce},
                     {drop, Over(kDie, {{0, 0}, {0.7f, kLyingHeight}, {1, kLyingHeight}}), Ease::OutBounce},
                     {legs[0], Over(kDie, {{0, 0}, {0.7f, 25}, {1, 25}})},
                     {legs[1], Over(kDie, {{0, 0}, {0.7f, 15}, {1, 15}})},
                     {legs[2], Over(kDie, {{0, 0}, {0.7f, -20}, {1, -20}})},
                     {legs[3], Over(kDie, {{0, 0}, {0.7f, -30}, {1, -30}})},
                     {nod, Over(kDie, {{0, 0}, {0.7f, 15}, {1, 15}})}});
    return rig.animator();
}

// A bird built to a standard height of 0.6. `plumpness` swells the trunk and moves the head, tail
// and wings out with its surface, while the skull and legs keep their size. The feet therefore
// meet the ground at the same kBodyHeight for every look.
Animator& AddBird(Node node, const BirdLook& look) {
    constexpr float kStandard = 0.6f, kBodyHeight = 0.31f;
    const float plump = look.plumpness;
    const Node figure = node.Child("Figure").SetScale(look.height / kStandard);
    const Node roll = Joint(figure, "Fall", {});
    const Node body = Joint(roll, "Body", {0, kBodyHeight, 0});
    Ball(body, "Trunk", {0, 0.05f, 0}, Vec3{0.42f, 0.4f, 0.5f} * plump, look.body);
    Ball(body, "Breast", {0, 0.02f, -0.08f * plump}, Vec3{0.34f, 0.3f, 0.34f} * plump,
         palette::Lighter(look.body, 0.35f));
    const Node tail = Joint(body, "Tail", {0, 0.08f, 0.22f * plump}).SetLocalEuler({-28, 0, 0});
    Block(tail, "Feathers", {0, 0, 0.08f}, {0.17f, 0.04f, 0.2f}, look.wings, 0.02f);

    const Node head = Joint(body, "Head", {0, 0.2f * plump, -0.13f * plump});
    Ball(head, "Skull", {0, 0.07f, 0}, Vec3{0.28f}, look.body);
    Eyes(head, {0, 0.11f, -0.115f}, 0.12f, 0.05f);
    // The turn of -90 lays the cone's upright axis along -z, so the second number of the scale,
    // 0.13, is the beak's length.
    const Node beak = head.Child("Beak").SetLocalPosition({0, 0.05f, -0.17f}).SetLocalEuler({-90, 0, 0});
    AddMesh(beak.SetScale(Vec3{0.09f, 0.13f, 0.07f}), primitives::Cone(), look.beak);
    Ball(head, "Tuft", {0, 0.22f, 0.01f}, Vec3{0.05f, 0.09f, 0.05f}, look.wings);

    Rig rig(node);
    const int lift = rig.Add(body, Y, kBodyHeight), pitch = rig.Add(body, AngleX, 0);
    // `fall` is not just for dying: the walk and the run use it for their sway.
    const int fall = rig.Add(roll, Angle, 0), drop = rig.Add(roll, Y, 0), nod = rig.Add(head, AngleX, 0);
    int wings[2], legs[2];
    for (const int side : {0, 1}) {
        const float x = side == 0 ? -1.f : 1.f;
        const Node wing = Joint(body, side == 0 ? "WingL" : "WingR", {x * 0.19f * plump, 0.15f, 0.02f});
        Block(wing, "Feathers", {x * 0.012f, -0.1f, 0.03f}, {0.05f, 0.25f, 0.33f}, look.wings, 0.024f);
        const Node leg = Joint(body, side == 0 ? "LegL" : "LegR", {x * 0.07f, -0.1f, 0});
        Block(leg, "Shank", {0, -0.1f, 0}, {0.035f, 0.2f, 0.035f}, look.legs);
        Block(leg, "Foot", {0, -0.2f, -0.03f}, {0.1f, 0.025f, 0.11f}, look.legs, 0.012f);
        // A wing rests 4 degrees open, outwards on its own side: -4 on the left and 4 on the
        // right.
        wings[side] = rig.Add(wing, Angle, x * 4);
        legs[side] = rig.Add(leg, AngleX, 0);
    }
    // Wing keys are written once, with outwards as positive, and mirrored for the left: 55 becomes
    // -55 there. The keys come in by value, so one list can serve both wings.
    const auto flap = [&](int side, std::vector<Keyframe> keys) {
        for (Keyframe& key : keys) key.value *= side == 0 ? -1.f : 1.f;
        return Rig::Track{wings[side], std::move(keys)};
    };

    constexpr float kIdle = 2.2f;
    // Two quick nods, about 1.2 and 1.5 seconds in, after a still second.
    const auto peck = Over(kIdle, {{0, 0}, {0.45f, 0}, {0.55f, 35}, {0.62f, 0}, {0.7f, 35}, {0.78f, 0}, {1, 0}});
    rig.Make("idle", {{nod, peck}, {lift, Swing(kIdle, kBodyHeight, kBodyHeight - 0.005f)}}).Loop();

    constexpr float kWalk = 0.5f;
    // The body sways once in a cycle while the nod and the lift go twice, once for each step.
    rig.Make("walk", {{legs[0], Swing(kWalk, 28, -28)},
                      {legs[1], Swing(kWalk, 28, -28, true)},
                      {fall, Swing(kWalk, -6, 6)},
                      {nod, Bob(kWalk, 0, 8, 4)},
                      {lift, Bob(kWalk, kBodyHeight, 0.02f)}})
        .Loop();

    constexpr float kRun = 0.3f;
    rig.Make("run", {{legs[0], Swing(kRun, 42, -42)},
                     {legs[1], Swing(kRun, 42, -42, true)},
                     {fall, Swing(kRun, -5, 5)},
                     {pitch, {{0, -14}}},
                     {lift, Bob(kRun, kBodyHeight, 0.035f)},
                     flap(0, Swing(kRun, 12, 55)),
                     flap(1, Swing(kRun, 12, 55))})
        .Loop();

    constexpr float kJump = 0.9f;
    // Three full beats carry the bird up, the third at the top of the jump at 0.5, then a smaller
    // one at 0.75 eases it down. The list begins and ends at 4, the wings' rest.
    const auto beat = Over(
        kJump, {{0, 4}, {0.1f, 85}, {0.2f, 10}, {0.3f, 85}, {0.4f, 10}, {0.5f, 85}, {0.62f, 10}, {0.75f, 60}, {1, 4}});
    const auto tuck = Over(kJump, {{0, 0}, {0.1f, 15}, {0.45f, -45}, {0.85f, 5}, {1, 0}});
    rig.Make("jump", {{lift, Over(kJump, {{0, kBodyHeight},
                                          {0.1f, kBodyHeight - 0.05f},
                                          {0.5f, kBodyHeight + 0.5f},
                                          {0.88f, kBodyHeight},
                                          {1, kBodyHeight}})},
                      flap(0, beat),
                      flap(1, beat),
                      {legs[0], tuck},
                      {legs[1], tuck}});

    constexpr float kDie = 1;
    // As with the animal, the roll is about the ground and the drop raises the body to lie on its
    // side. Half the trunk's width is 0.21 times the plumpness, so 0.22 leaves a little to spare:
    // a plumpness of 1.5 gives 0.33. The right wing, which ends on top, falls open; the left has
    // no track and stays at rest.
    rig.Make("die", {{fall, Over(kDie, {{0, 0}, {0.65f, 90}, {1, 90}}), Ease::OutBounce},
                     {drop, Over(kDie, {{0, 0}, {0.65f, 0.22f * plump}, {1, 0.22f * plump}}), Ease::OutBounce},
                     flap(1, Over(kDie, {{0, 4}, {0.65f, 30}, {1, 30}})),
                     {legs[0], Over(kDie, {{0, 0}, {0.65f, 40}, {1, 40}})},
                     {legs[1], Over(kDie, {{0, 0}, {0.65f, 25}, {1, 25}})},
                     {nod, Over(kDie, {{0, 0}, {0.65f, 25}, {1, 25}})}});
    return rig.animator();
}

}  // namespace orvanta::kit

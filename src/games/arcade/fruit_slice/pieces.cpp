/*
 * Handles thrown objects once they are cut or dropped. A cut fruit leaves pieces, slices, juice
 * and usually a splash, and reports itself to the game; a cut bomb or power-up starts its effect
 * and shows sparks. Both are then hidden rather than destroyed, as are objects that reach the
 * arena boundary, where a fallen fruit also raises the miss count. Debris and splashes instead
 * destroy themselves after set times. The parts share state through the GameController: miss
 * count, splash depth and fades.
 */
#include "fruit_game.h"

#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "games/kit/game.h"

namespace orvanta::fruit_slice {
namespace {

/// A point drawn evenly from within the unit sphere.
Vec3 RandomInUnitSphere(RandomSource& random) {
    // Draws from the enclosing cube until a point lands inside the sphere: (0.9, 0.9, 0) has a
    // squared length of 1.62 and is drawn again. About half of the tries succeed, so the number of
    // random values used varies.
    for (;;) {
        const Vec3 v{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        if (glm::dot(v, v) <= 1) return v;
    }
}

/// A copy of the template under `root`, at a world position and unturned.
Node Under(Node root, const Template& from, Vec3 at) {
    const Node copy = Node::Instantiate(from, root);
    copy.SetPosition(at).SetRotation(Quat{1, 0, 0, 0});
    return copy;
}

}  // namespace

// Fruit

void DestroyFruit::CutFruit(int k) {
    // The index k picks from both the gibs and the slices without a range check, so both lists
    // need an entry for whatever k the caller passes.
    GameController& game = Game();
    const Node root = game.node();
    const Vec3 p = node().position();
    const Vec3 raw = TouchSlicer::currentSlicer ? TouchSlicer::currentSlicer->GetSlicerDirection() : Vec3{0};
    // A swipe with no measurable direction gives a zero vector here, because normalizing a zero
    // length would put NaN into the positions below.
    const Vec3 d = glm::length(raw) <= 0.00001f ? Vec3{0} : glm::normalize(raw);

    Under(root, listOfGibsAvailable[k], p);
    const float r = Random().Range(9.8f, 10.f);
    // The slices start 4 units along the swipe and 9.8 to 10 units lower in z than the fruit.
    Under(root, listOfSlicesAvailable[k], p + 4.f * d - Vec3{0, 0, r});
    // An even draw from 0 to 5 passes 1.2 in 3.8 / 5 = 76% of cuts, so about one cut in four
    // leaves no splash.
    if (Random().Range(0.f, 5.f) > 1.2f) {
        // LookRotation needs an up vector with a length, so a cut without direction falls back to
        // the y axis instead of the zero in d.
        const Vec3 up = glm::length(raw) <= 0.00001f ? Vec3{0, 1, 0} : d;
        const Node splash = Node::Instantiate(splatter, root);
        splash.Get<SpriteRenderer>().color = juice;
        splash.SetPosition(p + 4.f * d + Vec3{0, 0, game.splatterQuadSpawnDistance})
            .SetRotation(LookRotation(Vec3{0, 0, 1}, up))
            .SetScale(Random().Range(5.f, 7.f));
        // Each splash lowers the shared distance, so for fruit at the same z a later splash lies
        // 0.01 in front of the one before and the two do not fight for the same depth.
        game.splatterQuadSpawnDistance -= 0.01f;
    }
    const Node burst = root.Child("Juice").At(p.x, p.y, p.z - 3);
    auto& drops = burst.Add<ParticleSystem>();
    drops.colors = {juice, juice.WithAlpha(0.7f)};
    drops.burst = 10;
    drops.speed = {6, 16};
    drops.size = {0.5f, 1.2f};
    drops.lifetime = {0.4f, 0.8f};
    drops.gravity = {0, -30, 0};
    drops.destroyWhenDone = true;
    kit::PlayEffect("splat", Random().Range(minClipPitch, maxClipPitch));

    game.FruitCut(p);
    // Position p was copied at the start, so moving the fruit back to the origin does not disturb
    // the effects. Stopping the body drops the speed of this throw.
    node().Hide();
    auto& body = node().Get<Body3D>();
    body.Stop();
    node().SetPosition(Vec3{0});
}

// Bombs and power-ups

void DestroyBombOrPowerUp::OnEnabled() {}

void DestroyBombOrPowerUp::ActivateDestructionPerObjecType() {
    GameController& game = Game();
    const Vec3 at = node().position();
    const Vec3 nearer = at - Vec3{0, 0, 20};
    // The sparks of each kind, in the order of the types.
    struct Sparks {
        const char* name;
        std::vector<Color> colors;
        int count;
    };
    // Looked up by the enum's value: MinusTenBomb is 3 and gets the fourth row, with 40 particles.
    // A new type needs a row at the matching place, a case in the switch and a higher
    // kObjectTypes.
    static const Sparks kSparks[kObjectTypes] = {
        {"TwoTimesSparks", {Color::Hex(0xffd23f), Color::Hex(0xfff3b0)}, 30},
        {"FrenzySparks", {Color::Hex(0xff5fa2), Color::Hex(0x7ee081), Color::Hex(0x6fc3ff)}, 30},
        {"FreezeSparks", {Color::Hex(0xbfe9ff), Color::Hex(0xffffff)}, 30},
        {"MinusTenBlast", {Color::Hex(0xff8c1a), Color::Hex(0x3a3a3a)}, 40},
        {"GameOverBlast", {Color::Hex(0xff4a1a), Color::Hex(0x222222)}, 50},
    };
    switch (oType) {
        case ObjectType::TwoTimesScoreBonus: game.powerUps->StartTwoTimesScore(); break;
        case ObjectType::FrenzyBonus: game.powerUps->StartFrenzy(); break;
        case ObjectType::FreezeBonus: game.powerUps->StartFreeze(); break;
        case ObjectType::MinusTenBomb: game.MinusTenBomb(); break;
        case ObjectType::GameOverBomb: game.TakeFruitAndEndGame(); break;
    }
    const bool bomb = IsBomb(oType);
    if (bomb && bombGibs) Under(game.node(), bombGibs, at);
    const Sparks& sparks = kSparks[static_cast<int>(oType)];
    auto& burst = game.node().Child(sparks.name).At(nearer.x, nearer.y, nearer.z).Add<ParticleSystem>();
    burst.colors = sparks.colors;
    burst.burst = sparks.count;
    burst.speed = {8, 24};
    burst.size = {0.6f, 1.6f};
    burst.lifetime = {0.5f, 1};
    burst.destroyWhenDone = true;
    if (bomb) ExplosionBlastForce();
    kit::PlayEffect(bomb ? "boom" : "power");
    node().Hide();
}

void DestroyBombOrPowerUp::ExplosionBlastForce() {
    const Vec3 at = node().position();
    // The impulse is three times the offset from the blast, so it grows with distance: fruit 10
    // units away gets 30, fruit 40 units away gets 120.
    for (Collider3D* collider : Physics3D::OverlapSphere(at, 48)) {
        const Node fruit = collider->node();
        // The tag test leaves out other bombs and power-ups, and the exploding object itself.
        if (fruit.tag() != kFruitTag) continue;
        if (auto* body = fruit.TryGet<Body3D>()) {
            body->AddImpulse(3.f * (fruit.position() - at));
            body->AddAngularImpulse(RandomInUnitSphere(Random()));
        }
    }
}

// What falls out

namespace {

/// Springs up where the fruit fell and fades: the marks at the top keep the count, so these leave no row of their own.
/// Time stands still under the game-over card, which the third miss opens, so the sign keeps its own time.
void MarkTheFall(Node mark) {
    constexpr float kScale = 0.8f, kSpring = 0.25f, kStay = 0.7f, kFade = 0.35f;
    auto& sprite = mark.Get<SpriteRenderer>();
    // An earlier showing ends faded to 0, so the alpha must be restored before the mark can be
    // seen again.
    sprite.color = sprite.color.WithAlpha(1);
    // Starts at 0.8 * 1.5 = 1.2 and shrinks to its resting size of 0.8.
    mark.SetScale(kScale * 1.5f).Show();
    // A tween left over from an earlier showing could otherwise fade or hide the mark in the
    // middle of this one.
    Tween::KillAll(mark);
    Tween(mark)
        .Scale(kScale, kSpring)
        .With(Ease::OutBack)
        .Delay(kStay)
        .Fade(0, kFade)
        .Call([mark] { mark.Hide(); })
        .Unscaled();
}

}  // namespace

void ArenaBoundaryController::OnTriggerEnter(const Contact& contact) {
    const Node other = contact.other;
    if (!other) return;
    GameController& game = Game();
    if (other.tag() == kFruitTag) {
        // FruitMissed does not yet include this fruit, so the values 0, 1 and 2 stand for the
        // first, second and third miss. The last test keeps usedRedXs a valid index into the
        // marks.
        if (game.gameModes == GameModes::Classic && game.FruitMissed <= 2 && game.gameIsRunning &&
            usedRedXs < static_cast<int>(fruitMissedX.size())) {
            // Must be read before the fruit goes back to the origin below. The mark takes x and z
            // from the fruit, but its height is fixed.
            const Vec3 at = other.position();
            MarkTheFall(fruitMissedX[usedRedXs].SetPosition({at.x, redXHeight, at.z}));
            ++usedRedXs;
            kit::PlayEffect("miss");
        }
        other.Hide();
        other.SetPosition(Vec3{0}).SetEuler(Vec3{0});
        if (auto* body = other.TryGet<Body3D>()) body->Stop();
        // Counts in every mode and even when no mark was shown; only the mark and its sound depend
        // on Classic.
        ++game.FruitMissed;
    } else if (other.tag() == kBombOrPowerUpTag) {
        other.Hide();
    }
}

// Debris

void DestroyGameObject::OnStarted() {
    const Node holder = node();
    const Node root = holder.parent();
    for (const Node& child : holder.children()) {
        // Moving the pieces up to the holder's parent lets them outlive the holder: they go after
        // piecesLast, the holder after delay.
        child.SetParent(root);
        // A pushChildAmount of 0 turns off the spin as well as the push.
        if (auto* body = child.TryGet<Body3D>(); body && pushChildAmount != 0) {
            body->AddForce(pushChildAmount * (child.position() - holder.position()));
            body->AddTorque(RandomInUnitSphere(Random()) * spin);
        }
        child.Destroy(piecesLast);
    }
    holder.Destroy(delay);
}

void SplatterFade::OnStarted() {
    // The node stays two seconds beyond the start of the fade, which leaves the fade time to run
    // before its target goes.
    node().Destroy(timeBeforeFadeStarts + 2);
    const Node self = node();
    // The mask keeps the number from being negative, and adding 100 lifts it clear of 2, 3 and 4,
    // which PowerUps uses on the same shared fades.
    Game().fades->Fade(
        static_cast<int>(self.id() & 0x7fffffff) + 100, [self] { return AlphaOf(self); },
        [self](float a) { SetAlphaOf(self, a); }, 0, 1, timeBeforeFadeStarts, false);
}

}  // namespace orvanta::fruit_slice

#pragma once

#include "engine/anim/animator.h"
#include "engine/base/color.h"

namespace orvanta::kit {

/// The clips that every figure's `Animator` has. "idle", "walk" and "run" loop; "jump" ends standing, and "die" ends
/// lying on the ground. Play one with `Animator::Play`, or make rules between them.
inline constexpr const char* kFigureClips[] = {"idle", "walk", "run", "jump", "die"};

// Figures built of rounded primitives. Each stands on y = 0 at its object's place, faces -z (towards a camera that
// has not been turned) and is about `height` tall. Colours and proportions make variants.

struct PersonLook {
    Color skin = Color::Hex(0xf2c29b);
    Color hair = Color::Hex(0x4a2e1f);
    Color shirt = Color::Hex(0x3f8efc);
    Color shorts = Color::Hex(0x2b3a67);
    Color shoes = Color::Hex(0xf5f5f5);
    float height = 1.7f;
    /// Across the shoulders and hips, as a share of the usual.
    float build = 1;
    /// Of the head, as a share of the usual: a child's is larger.
    float head = 1;
};

/// Four legs, a tail and ears: a dog by default, a fox, a cat, a calf or a pony by its look.
struct AnimalLook {
    Color coat = Color::Hex(0xc8864a);
    Color belly = Color::Hex(0xf3dcc0);
    Color nose = Color::Hex(0x2a211d);
    float height = 0.8f;
    /// Of the body and of the legs, as shares of the usual.
    float length = 1, legs = 1;
    /// Of the ears, as a share of the usual; pointed ones stand up, others hang.
    float ears = 1;
    bool pointedEars = false;
    float tail = 1;
};

struct BirdLook {
    Color body = Color::Hex(0xffc93c);
    Color wings = Color::Hex(0xf0a020);
    Color beak = Color::Hex(0xff7b25);
    Color legs = Color::Hex(0xff9a3c);
    float height = 0.6f;
    /// Of the body, as a share of the usual: a plump bird's is larger.
    float plumpness = 1;
};

/// Each builds the figure on `node`, and returns its animator, which plays "idle".
Animator& AddRunner(Node node, const PersonLook& look = {});
Animator& AddAnimal(Node node, const AnimalLook& look = {});
Animator& AddBird(Node node, const BirdLook& look = {});

}  // namespace orvanta::kit

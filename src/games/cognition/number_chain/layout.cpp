/*
 * Builds the number chain's scene and registers it as "number_chain". A caterpillar of body
 * pictures, a head and number slots goes above two rows of pressable leaves, and the manager gets
 * its canvas, its music and both number lists. The order of the slot list matters, since a slot is
 * looked up by its index.
 */
#include <cmath>

#include "chain_game.h"
#include "games/kit/scenery.h"
#include "treatment/scene_manager.h"

namespace orvanta::number_chain {
namespace {

/// The caterpillar crawls along the branch below the frame's top bar, its head to the right.
constexpr float kChainY = 290, kFirstX = -850, kPitch = 118, kWave = 12, kWavePerSlot = 0.9f;
constexpr float kBodySide = 150, kFaceSide = 112, kHeadWidth = 200, kHeadHeight = 218;
/// Two rows of six leaves below it.
constexpr int kLeafColumns = 6;
constexpr float kLeavesY = -170, kLeafPitchX = 278, kLeafPitchY = 280, kLeafSide = 250;
/// Digit cells for one digit, two and three.
const std::vector<float> kSlotDigits{76, 60, 43}, kLeafDigits{120, 100, 72};

void Scene(Node root) {
    auto& game = root.Add<ShuZiJieLongManager>();
    game.bgmSound = kit::AddMusic(root, "music/caterpillar");
    const Node canvas = widgets::ScreenCanvas(root);
    game.canvas = canvas.Get<Canvas>();
    kit::AsBackground(widgets::Backdrop(canvas, "garden").node());

    const Node caterpillar = widgets::Group(canvas, "Caterpillar", {0, kChainY, 1880, 240});
    // Slot centres, counted from the tail: slot 0 stands at x -850 and slot 1 at -732, and the
    // sine lifts or lowers each by at most 12.
    const auto at = [](int slot) { return Vec2{kFirstX + slot * kPitch, kWave * std::sin(slot * kWavePerSlot)}; };
    for (int slot = 0; slot < Chain::kSlots; ++slot)
        widgets::Picture(caterpillar, "Body", "body", {at(slot).x, at(slot).y - 6, kBodySide, kBodySide});
    const Vec2 head = at(Chain::kSlots) + Vec2{20, 26};
    widgets::Picture(caterpillar, "Head", "head", {head.x, head.y, kHeadWidth, kHeadHeight});
    // A second pass, so that the numbered faces are made after the whole body and the head, not
    // between them.
    for (int slot = 0; slot < Chain::kSlots; ++slot) {
        const Node face =
            widgets::Picture(caterpillar, "Slot", "segment", {at(slot).x, at(slot).y, kFaceSide, kFaceSide}).node();
        game.selectNumsList.emplace_back(ShuZiJieLongNum::Add(face, kSlotDigits, {0, 0, 104, 80}));
    }

    const Node leaves = widgets::Group(canvas, "Leaves", {0, kLeavesY, 1680, 580});
    for (int cell = 0; cell < Chain::kCells; ++cell) {
        // Centres the six columns on 0: column 0 gives -2.5 * 278 = -695, column 5 gives 695.
        const float x = (cell % kLeafColumns - (kLeafColumns - 1) / 2.f) * kLeafPitchX;
        const float y = (cell < kLeafColumns ? 0.5f : -0.5f) * kLeafPitchY;
        const Node leaf = widgets::Picture(leaves, "Leaf", "leaf", {x, y, kLeafSide, kLeafSide}).node();
        auto& num = ShuZiJieLongNum::Add(leaf, kLeafDigits, {-4, 6, 176, 120});
        // The press hands over the leaf's own component, captured by reference, so the component
        // has to live as long as its button.
        widgets::Pressable(leaf, [&game, &num] { game.OnClickIndex(num); });
        game.tableNumsList.emplace_back(num);
    }
}

const RegisterScene kScene("number_chain", Scene);

}  // namespace
}  // namespace orvanta::number_chain

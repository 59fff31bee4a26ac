/*
 * Shows a reference fruit and several candidates as random-dot layers, one candidate as far away
 * as the reference and the others nearer. A click is judged by its layer's index, moves disparity
 * and score, and starts the next round at once.
 */
#include "fruit_picking.h"

#include "checks/common/stereopsis_constants.h"
#include "games/kit/countdown.h"
#include "games/kit/tip_line.h"
#include "treatment/scene_manager.h"

namespace orvanta::fruit_picking {
namespace {

using Game = LTS_JianShuiGuoManager;

constexpr int kSeconds = 180, kPoints = 100;
/// How much nearer the wrong fruits float: a share of the trained disparity, but at least so many pixels.
constexpr float kLeadShare = 0.25f;
constexpr int kLeastLead = 6;

// The order of the Add calls matters, since offsets and clicks go by layer index, with the
// background at 0. The candidates stand at x -480, -160, 160 and 480.
void Scene(Node root) {
    using namespace widgets;
    kit::AddMusic(root, "music/orchard");
    auto& game = root.Add<Game>();

    const Node dots = ScreenCanvas(root, "Dots");
    game.gameCanvas = dots.Get<Canvas>();
    auto& layers = dots.Child("Layers").Add<kit::RandomPoint>();
    game.radomPoint = layers;
    layers.Add({.texture = "dots", .position = {0, -45}, .size = {1420, 770}});
    layers.Add({.texture = "shape_red-apple", .position = {0, 140}, .size = {310, 310}});
    float x = -480;
    for (const char* shape : {"shape_pear", "shape_strawberry", "shape_lemon", "shape_grapes"})
        layers.Add({.texture = shape, .position = {std::exchange(x, x + 320), -210}, .size = {290, 310}});

    const Node controls = ScreenCanvas(root, "Controls", 10);
    Backdrop(controls, "orchard");
    kit::TipLine(controls, "点击和上面的苹果一样远的水果");
    game.verdict = kit::VerdictSign::Add(controls);
}

const RegisterScene kScene("lts_jianshuiguo", Scene);

}  // namespace

void Game::OnStarted() {
    kit::BeginStereopsis(gameCanvas, stereo_type::kRandomDots);
    kit::RunGameClock(node(), kSeconds);

    radomPoint->onLayerClick.Add([this](int layer) { OnClick(layer); });
    radomPoint->Init(kit::RandomPoint::FirstLayer::Background);
    radomPoint->SetOffset(0, StereopsisCheck::OFFSET_BG);
    Randomize();
}

void Game::Randomize() {
    // The upper bound is left out, so the pick is always one of the candidates.
    correctIndex_ = Random().Range(kFirstCandidate, kLayers);
    const float disparity = QZController::changeDisPix;
    // A disparity of 40 gives a lead of 10, so the wrong fruits lie at -50 and the others at -40.
    // At 16 the share would be only 4, and the least lead of 6 applies.
    const int lead = std::max(FloorToInt(disparity * kLeadShare), kLeastLead);
    for (int layer = kReference; layer < kLayers; ++layer)
        radomPoint->SetOffset(layer, -disparity - (layer == kReference || layer == correctIndex_ ? 0 : lead));
}

void Game::OnClick(int layer) {
    // Judged before Randomize() replaces the index. The disparity steps come before it too, so
    // that the new round is laid out with their result.
    const bool right = layer == correctIndex_;
    right ? steps_.Right() : steps_.Wrong();
    score_.Add(right ? kPoints : -kPoints);
    verdict->Show(right);
    Randomize();
}

}  // namespace orvanta::fruit_picking

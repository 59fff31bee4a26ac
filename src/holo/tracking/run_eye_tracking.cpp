/*
 * Keeps the input picture, the models and the eyes' last places in state shared by all callers,
 * and updates the eyes once per RunInference. The picture is first padded to a square, which the
 * full search and the fast tracker both work on. SetInputImage has to come first, as it also loads
 * the models. The tracked eyes stay in the square's coordinates for the next frame, while callers
 * get them in the picture's.
 */
#include "holo/tracking/run_eye_tracking.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/log.h"
#include "holo/tracking/face_models.h"
#include "holo/tracking/fast_eye_tracker.h"

namespace orvanta::holo {
namespace {

using Turn = RunEyeTracking::Turn;

struct Models {
    FaceModels face;
    FastEyeTracker fast;
    TextureResizer padder;
};

std::unique_ptr<Models> models;
std::shared_ptr<Texture> input;
Turn inputTurn = Turn::None;
/// In the padded square that the models see; empty while searching.
std::optional<Eyes> tracked;
Eyes lastSeen;

/// The share of the square's side that the picture's height takes.
float FilledShare() { return static_cast<float>(input->height()) / input->width(); }

/// The picture lies along the square's bottom edge, or when turned along its left edge.
Mat4 IntoSquare() {
    // For 640 x 480 the share is 0.75. The left turn sends (x, y) to (0.75 * (1 - y), x) and the
    // right turn to (0.75 * y, 1 - x), so both fill the left three quarters.
    const float share = FilledShare();
    if (inputTurn == Turn::Left) return Trs({share, 0}, 90, {1, share});
    if (inputTurn == Turn::Right) return Trs({0, 1}, -90, {1, share});
    return Trs({0, 0}, 0, {1, share});
}

Eyes ToOriXY(const Eyes& inSquare) {
    // Undoes the padding on the axis that has it: with a share of 0.75, a y of 0.375 in the square
    // is 0.5 in the picture.
    const Vec2 filled = inputTurn == Turn::None ? Vec2{1, FilledShare()} : Vec2{FilledShare(), 1};
    return {inSquare.left / filled, inSquare.right / filled};
}

std::optional<Eyes> Search(const Texture& square) {
    const auto face = models->face.detector.FindBest(square);
    const auto landmarks = face ? models->face.LandmarksOf(square, *face) : std::nullopt;
    if (!landmarks) return std::nullopt;
    return Eyes{landmarks->left.centre(), landmarks->right.centre()};
}

}  // namespace

void RunEyeTracking::SetInputImage(std::shared_ptr<Texture> picture, Turn turn) {
    input = std::move(picture);
    inputTurn = turn;
    tracked.reset();
    if (!input) return;
    if (FilledShare() > 1)
        Log::Error(fmt::format("A picture of {} x {} is taller than wide", input->width(), input->height()));
    try {
        // After a failed load the pointer stays null, so the next picture tries again.
        if (!models) models = std::make_unique<Models>();
    } catch (const ModelError& error) {
        Log::Error(error.what());
    }
}

void RunEyeTracking::RunInference(bool useFastEye) {
    // Emptied first, so that each early return and each error below leaves no face found. A lost
    // eye thus also sends the next frame to the full search.
    const auto last = std::exchange(tracked, std::nullopt);
    if (!models || !input || FilledShare() > 1) return;
    try {
        const Texture& square = models->padder.Resize(*input, Int2{input->width()}, IntoSquare());
        const auto found = useFastEye && last ? models->fast.FastEyeTracking(square, *last) : Search(square);
        if (!found || !found->plausible()) return;
        tracked = found;
        lastSeen = ToOriXY(*found);
    } catch (const ModelError& error) {
        Log::Error(error.what());
        // No inference runs after this until SetInputImage loads the models anew.
        models.reset();
    }
}

bool RunEyeTracking::IsFaceFound() { return tracked.has_value(); }

Eyes RunEyeTracking::eyes() { return lastSeen; }

}  // namespace orvanta::holo

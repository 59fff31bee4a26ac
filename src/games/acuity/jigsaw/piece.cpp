#include "piece.h"

namespace orvanta::jigsaw {
namespace {

/// The view is 14 units high. A held piece hovers above the table, and that height counts towards its distance.
constexpr float kUnit = 1080.f / 14;
constexpr float kSnapDistance = 2.1f * kUnit, kHoverHeight = 2 * kUnit;

}  // namespace

Piece::Piece() {
    snapDistance = kSnapDistance;
    lift = kHoverHeight;
    onPlaced.Add([this] { pictureFrame.Hide(); });
}

}  // namespace orvanta::jigsaw

#pragma once

#include "games/kit/scenery.h"
#include "treatment/qz_controller.h"

namespace orvanta::kit {

/// For a game that is listed in several stages: the sprite or graphic shows to `side` alone in simultaneous vision,
/// floats at `offset` in stereopsis, and is plain in the others. Call it once the stage is applied, and again at will.
inline Stero2D& ForStage(Node node, SteroSide side, float offset, SteroLayer layer = SteroLayer::Default) {
    Stero2D& stereo = ForEyes(node, SteroSide::Both, layer);
    stereo.steroSideSimul = side;
    stereo.steroOffset = offset;
    QZController::SetTreatDataOne(stereo);
    return stereo;
}

}  // namespace orvanta::kit

#pragma once

#include "engine/render/sprite_renderer.h"
#include "stereo/stereo_object.h"

namespace orvanta::kit {

/// A sprite "Backdrop" of the world that covers the main camera's view at any aspect. Draw it 1920 x 1440.
SpriteRenderer& WorldBackdrop(Node parent, Asset<Sprite> sprite);

/// Makes a sprite or an image the scene's background: dimmed for each eye so that the play stands out, and out of the
/// way of the coloured ground and of the gratings.
Stero2D& AsBackground(Node node);

/// Gives a sprite or a graphic a stereo component for an eye side and a layer, which follows all its changes.
Stero2D& ForEyes(Node node, SteroSide side = SteroSide::Both, SteroLayer layer = SteroLayer::Default);

/// Keeps an object, and what is below it, in its own colours for both eyes in every stage.
inline Node InOwnColors(Node node) { return node.SetLayerOfTree(layers::kCanvas2d); }

}  // namespace orvanta::kit

#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// What the four scenes are built from.
namespace orvanta::holo::parts {

inline constexpr Color kBackdrop = Color::Hex(0x16213a);

/// A dark column at the left edge.
Node InfoPanel(Node canvas);
/// A text of up to three lines, in a row of that column.
Text& InfoLine(Node panel, std::string name, int row);
/// Black until it has a texture.
RawImage& Picture(Node node);
/// One button for each scene, at the bottom right.
void SceneButtons(Node canvas);

std::string PointText(Vec2 point, int decimals);

class FrameCounter {
public:
    /// Call it every frame. Once a second it gives the number of frames.
    std::optional<int> Count();

private:
    int frames_ = 0;
    float seconds_ = 0;
};

}  // namespace orvanta::holo::parts

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orvanta::colouring {

/// The outlines that a part of a picture can have; each has a sprite "part_<name>" drawn white inside a dark line.
enum class Shape { Circle, Square, Triangle, Heart, Star };

/// A colourable part, in picture units from the picture's middle (a picture is 800 across).
struct Part {
    Shape shape = Shape::Square;
    Vec2 at{};
    Vec2 size{100};
    /// Anticlockwise, in degrees.
    float angle = 0;
};

struct Picture {
    std::string name;
    /// Back to front: a later part lies over the earlier ones.
    std::vector<Part> parts;
};

inline constexpr float kPictureSide = 800;

/// The first part that no touch reaches, as the parts over it hide it whole; nothing where every part can be coloured.
std::optional<int> HiddenPart(const std::vector<Part>& parts);

/// One picture a line: its name, then parts of the form "shape x y width height [angle]" split by ";". Throws
/// `kit::LevelError` where a line does not read.
std::vector<Picture> ParsePictures(std::string_view text);
/// Those of the level file, where no part of a picture is hidden whole.
std::vector<Picture> LoadPictures();
std::string_view ShapeName(Shape shape);

/// Whether the part's outline holds the point, in picture units.
bool Covers(const Part& part, Vec2 point);
/// The frontmost part at the point, if any.
std::optional<int> PartAt(const std::vector<Part>& parts, Vec2 point);
/// A point where the part can be touched, not hidden by a part over it.
std::optional<Vec2> OpenPoint(const std::vector<Part>& parts, int index);

/// The check's test: a part is left white while its colour is white to within float noise.
inline bool IsWhite(Color color) {
    const auto d = [](float channel) { return (channel - 1) * (channel - 1); };
    return d(color.r) + d(color.g) + d(color.b) + d(color.a) < 1e-10f;
}

}  // namespace orvanta::colouring

#include "pictures.h"

#include <array>

#include "games/kit/level_file.h"

namespace orvanta::colouring {
namespace {

constexpr std::array<std::string_view, 5> kShapeNames{"circle", "square", "triangle", "heart", "star"};

Vec2 Rotate(Vec2 v, float degrees) {
    const Vec2 h = Heading(degrees);
    return {v.x * h.x - v.y * h.y, v.x * h.y + v.y * h.x};
}

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const float one = Cross(a, b, p), two = Cross(b, c, p), three = Cross(c, a, p);
    return (one >= 0 && two >= 0 && three >= 0) || (one <= 0 && two <= 0 && three <= 0);
}

/// In units of the part's half size, from its middle, upright.
bool ShapeHolds(Shape shape, Vec2 p) {
    switch (shape) {
        case Shape::Square: return std::abs(p.x) <= 1 && std::abs(p.y) <= 1;
        case Shape::Circle: return glm::dot(p, p) <= 1;
        case Shape::Triangle: return InTriangle({-1, -1}, {1, -1}, {0, 1}, p);
        case Shape::Heart:
            // Two lobes over a point, as the sprite draws it.
            return glm::distance(p, Vec2{-0.5f, 0.45f}) <= 0.52f || glm::distance(p, Vec2{0.5f, 0.45f}) <= 0.52f ||
                   InTriangle({-0.97f, 0.3f}, {0.97f, 0.3f}, {0, -1}, p);
        case Shape::Star: {
            // The five points and the pentagon between them.
            const auto corner = [](int i, float radius) { return Heading(90.f + 36.f * i) * radius; };
            for (int i = 0; i < 10; ++i)
                if (InTriangle({0, 0}, corner(i, i % 2 ? 0.4f : 1), corner(i + 1, i % 2 ? 1 : 0.4f), p)) return true;
            return false;
        }
    }
    return false;
}

}  // namespace

std::string_view ShapeName(Shape shape) { return kShapeNames[static_cast<size_t>(shape)]; }

/// "name ; shape x y width height [angle] ; ...".
Picture ReadPicture(kit::LevelRow& row) {
    // In the picture, 800 across with its middle at the origin, and at least a unit across.
    constexpr float kHalf = kPictureSide / 2;
    // Each part is a picture in the game and in its thumbnail, and a region that a fill looks through.
    constexpr size_t kMostParts = 48;
    Picture picture{.name = row.Word()};
    if (!row.Take(';')) row.Fail("the parts follow a \";\"");
    for (bool more = true; more;) {
        if (picture.parts.size() == kMostParts) row.Fail(fmt::format("a picture has at most {} parts", kMostParts));
        Part part{.shape = Shape(row.OneOf(kShapeNames))};
        const float x = row.Float(-kHalf, kHalf);
        part.at = {x, row.Float(-kHalf, kHalf)};
        const float width = row.Float(1, kPictureSide);
        part.size = {width, row.Float(1, kPictureSide)};
        more = row.Take(';');
        if (!more && !row.AtEnd()) {
            part.angle = row.Float(-360, 360);
            more = row.Take(';');
        }
        // The box round the part, turned as it is, lies in the picture, which is all that the game shows of it.
        const Vec2 turned = Heading(part.angle), half = part.size * 0.5f;
        const Vec2 reach{std::abs(half.x * turned.x) + std::abs(half.y * turned.y),
                         std::abs(half.x * turned.y) + std::abs(half.y * turned.x)};
        constexpr float kRounding = 0.01f;
        if (glm::any(glm::greaterThan(glm::abs(part.at) + reach, Vec2{kHalf + kRounding})))
            row.Fail(fmt::format("part {} reaches out of the picture", picture.parts.size() + 1));
        picture.parts.push_back(part);
    }
    return picture;
}

namespace {

void CheckPictures(std::string_view file, const std::vector<Picture>& pictures) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (const auto part = HiddenPart(pictures[i].parts))
            kit::FailLevel(file, static_cast<ptrdiff_t>(i),
                           fmt::format("part {} lies hidden under those over it", *part + 1));
}

}  // namespace

/// As many as the picker holds: twice the pictures shipped.
constexpr int kMostPictures = 24;
const kit::LevelFile<Picture> kPictures("colouring", "levels/pictures", ReadPicture, {.most = kMostPictures},
                                        CheckPictures);

std::vector<Picture> ParsePictures(std::string_view text) {
    return kit::ReadLevelText("levels/pictures", text, ReadPicture, kMostPictures);
}

std::vector<Picture> LoadPictures() { return kPictures.Load(); }

bool Covers(const Part& part, Vec2 point) {
    const Vec2 upright = Rotate(point - part.at, -part.angle);
    return ShapeHolds(part.shape, upright / (part.size * 0.5f));
}

std::optional<int> PartAt(const std::vector<Part>& parts, Vec2 point) {
    for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i)
        if (Covers(parts[i], point)) return i;
    return std::nullopt;
}

std::optional<Vec2> OpenPoint(const std::vector<Part>& parts, int index) {
    const Part& part = parts[index];
    // Rings outwards from the middle, so that the point lies well inside where it can.
    constexpr int kSteps = 12;
    for (int ring = 0; ring <= kSteps; ++ring)
        for (int turn = 0; turn < std::max(1, ring * 6); ++turn) {
            const Vec2 offset = Heading(360.f * turn / std::max(1, ring * 6)) * (0.5f * ring / kSteps);
            const Vec2 point = part.at + Rotate(offset * part.size, part.angle);
            if (PartAt(parts, point) == index) return point;
        }
    return std::nullopt;
}

std::optional<int> HiddenPart(const std::vector<Part>& parts) {
    // Where the touch point that a player's bot takes is hidden, the part's whole bounds are looked through, so that a
    // corner left open counts; an opening narrower than a sample's pitch is too narrow for a finger.
    constexpr int kSamples = 64;
    const auto open = [&](int index) {
        const Part& part = parts[index];
        if (OpenPoint(parts, index)) return true;
        for (int x = 0; x < kSamples; ++x)
            for (int y = 0; y < kSamples; ++y) {
                const Vec2 share = (Vec2{x, y} + 0.5f) / float{kSamples} - 0.5f;
                if (PartAt(parts, part.at + Rotate(share * part.size, part.angle)) == index) return true;
            }
        return false;
    };
    for (int i = 0; i < std::ssize(parts); ++i)
        if (!open(i)) return i;
    return std::nullopt;
}

}  // namespace orvanta::colouring

#include "case.h"

#include "games/kit/game.h"
#include "games/kit/level_file.h"

namespace orvanta::star_detective {
namespace {

constexpr int kPlaceRows = 5, kPlaceColumns = 8;

/// A loose grid, so that no two things overlap.
std::vector<Vec2> ShuffledPlaces() {
    constexpr Vec2 kPitch{170, 155};
    constexpr float kJitter = 25;
    std::vector<Vec2> places;
    for (int row = 0; row < kPlaceRows; ++row)
        for (int column = 0; column < kPlaceColumns; ++column) {
            const Vec2 jitter{Random().Range(-kJitter, kJitter), Random().Range(-kJitter, kJitter)};
            places.push_back(Vec2{column - 3.5f, row - 2.3f} * kPitch + jitter);
        }
    Random().Shuffle(places);
    return places;
}

/// A level's picture, then its things: enough for the most that a level looks for, and no more than it has places.
Case ReadCase(kit::LevelRow& row) {
    constexpr size_t kFewestThings = 11, kPlaces = kPlaceRows * kPlaceColumns;
    Case read{"picture_" + row.Word(), {}};
    while (!row.AtEnd()) read.things.push_back("emoji/" + row.Word());
    if (read.things.size() < kFewestThings || read.things.size() > kPlaces) row.Fail("a picture holds 11 to 40 things");
    return read;
}

/// A case for each level of the map.
const kit::LevelFile<Case> kCases("stardetective", "levels/pictures", ReadCase, kit::LevelRows::Exactly(kLevels));

}  // namespace

Case Case::Load(int level) { return kCases.Load().at(level); }

void Case::Build(Node root) const {
    root.Size(kPictureSize).Add<Image>(picture);
    const std::vector<Vec2> places = ShuffledPlaces();
    for (size_t i = 0; i < things.size(); ++i) {
        const Node thing = widgets::Group(root, "Thing", {places.at(i).x, places.at(i).y, 100, 100});
        widgets::Picture(thing, "Picture", things[i], {0, 0, 76, 76}).node().SetAngle(Random().Range(-25.f, 25.f));
    }
}

}  // namespace orvanta::star_detective

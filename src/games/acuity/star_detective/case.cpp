/*
 * Turns the rows of a level file into cases and builds a case as nodes. ReadCase checks a row
 * while reading it; Load reads the whole file and checks the pictures of all its cases before it
 * takes the one asked for, so a mistake in any level shows up whichever level is opened. Build
 * then scatters the things over shuffled places.
 */
#include "case.h"

#include <algorithm>

#include "games/kit/game.h"
#include "games/kit/level_file.h"

namespace orvanta::star_detective {
namespace {

constexpr int kPlaceRows = 5, kPlaceColumns = 8;

/// A loose grid, so that no two things overlap.
std::vector<Vec2> ShuffledPlaces() {
    // Centres stay at least 170 - 2 * 25 = 120 apart across and 155 - 50 = 105 down, more than the
    // 100 units of a thing's box.
    constexpr Vec2 kPitch{170, 155};
    constexpr float kJitter = 25;
    std::vector<Vec2> places;
    for (int row = 0; row < kPlaceRows; ++row)
        for (int column = 0; column < kPlaceColumns; ++column) {
            const Vec2 jitter{Random().Range(-kJitter, kJitter), Random().Range(-kJitter, kJitter)};
            // Rows run from -2.3 to 1.7. The lowest centre is at -2.3 * 155 - 25 = -381.5, so its
            // box still ends within the 450 units below the middle.
            places.push_back(Vec2{column - 3.5f, row - 2.3f} * kPitch + jitter);
        }
    Random().Shuffle(places);
    return places;
}

}  // namespace

Case ReadCase(kit::LevelRow& row) {
    // Enough for the most that a level looks for, and no more than it has places.
    constexpr size_t kFewestThings = std::ranges::max(kTargetCounts), kPlaces = kPlaceRows * kPlaceColumns;
    Case read{"picture_" + row.Word(), {}};
    while (!row.AtEnd()) {
        std::string thing = "emoji/" + row.Word();
        if (std::ranges::find(read.things, thing) != read.things.end()) row.Fail("a thing comes twice in a picture");
        read.things.push_back(std::move(thing));
    }
    if (read.things.size() < kFewestThings || read.things.size() > kPlaces)
        row.Fail(fmt::format("a picture holds {} to {} things", kFewestThings, kPlaces));
    return read;
}

std::vector<std::string> PicturesOf(const Case& shown) {
    std::vector<std::string> sprites{shown.picture, "preview/" + shown.picture};
    sprites.insert(sprites.end(), shown.things.begin(), shown.things.end());
    return sprites;
}

namespace {

/// A case for each level of the map.
const kit::LevelFile<Case> kCases("stardetective", "levels/pictures", ReadCase, kit::LevelRows::Exactly(kLevels));

}  // namespace

Case Case::Load(int level) {
    const std::vector<Case> cases = kCases.Load();
    kit::CheckPictures(kCases.asset(), cases, PicturesOf);
    // Levels count from 0 here; one outside the file makes at() throw.
    return cases.at(level);
}

void Case::Build(Node root) const {
    root.Size(kPictureSize).Add<Image>(picture);
    const std::vector<Vec2> places = ShuffledPlaces();
    for (size_t i = 0; i < things.size(); ++i) {
        const Node thing = widgets::Group(root, "Thing", {places.at(i).x, places.at(i).y, 100, 100});
        // The picture has to be the thing's first child, because the search takes the sprite of
        // the answer icon from there.
        widgets::Picture(thing, "Picture", things[i], {0, 0, 76, 76}).node().SetAngle(Random().Range(-25.f, 25.f));
    }
}

}  // namespace orvanta::star_detective

#include "case.h"

#include <sstream>

#include "engine/assets/text_asset.h"
#include "games/kit/game.h"

namespace orvanta::star_detective {
namespace {

/// A loose grid, so that no two things overlap.
std::vector<Vec2> ShuffledPlaces() {
    constexpr Vec2 kPitch{170, 155};
    constexpr float kJitter = 25;
    std::vector<Vec2> places;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column) {
            const Vec2 jitter{Random().Range(-kJitter, kJitter), Random().Range(-kJitter, kJitter)};
            places.push_back(Vec2{column - 3.5f, row - 2.3f} * kPitch + jitter);
        }
    Random().Shuffle(places);
    return places;
}

}  // namespace

Case Case::Load(int level) {
    // A line for each level: its picture, then its things.
    std::istringstream lines(Asset<TextAsset>("levels/pictures")->text);
    std::string line, word;
    for (int i = 0; i <= level; ++i) std::getline(lines, line);
    std::istringstream words(line);
    words >> word;
    Case loaded{"picture_" + word, {}};
    while (words >> word) loaded.things.push_back("emoji/" + word);
    return loaded;
}

void Case::Build(Node root) const {
    root.Size(kPictureSize).Add<Image>(picture);
    const std::vector<Vec2> places = ShuffledPlaces();
    for (size_t i = 0; i < things.size(); ++i) {
        const Node thing = widgets::Group(root, "Thing", {places.at(i).x, places.at(i).y, 100, 100});
        widgets::Picture(thing, "Picture", things[i], {0, 0, 76, 76}).node().SetAngle(Random().Range(-25.f, 25.f));
    }
}

}  // namespace orvanta::star_detective

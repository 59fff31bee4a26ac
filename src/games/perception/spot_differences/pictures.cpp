#include "pictures.h"

#include <algorithm>

#include "games/kit/level_file.h"

namespace orvanta::spot_differences {
namespace {

std::string SpriteOrNothing(std::string_view word) { return word == "-" ? "" : std::string(word); }

/// In the picture, and no wider than it.
Vec2 Place(kit::LevelRow& row) {
    const float x = row.Float(-kPictureSize.x / 2, kPictureSize.x / 2);
    return {x, row.Float(-kPictureSize.y / 2, kPictureSize.y / 2)};
}

/// No narrower than a thing that a child makes out in the picture at arm's length and presses in its ring, and no wider
/// than the picture.
float Width(kit::LevelRow& row) {
    constexpr float kNarrowest = 40;
    return row.Float(kNarrowest, kPictureSize.x);
}

/// Things drawn alike in both pictures, few enough that the differences stand out among them.
constexpr size_t kMostPieces = 12;

}  // namespace

PicturePair ReadPicturePair(kit::LevelRow& row) {
    PicturePair pair{.ground = row.Word()};
    while (!row.Take('|')) {
        if (row.AtEnd()) row.Fail("a pair needs a '|' before its differences");
        if (pair.pieces.size() == kMostPieces) row.Fail(fmt::format("a pair has at most {} pieces", kMostPieces));
        Piece piece{.sprite = row.Word()};
        piece.at = Place(row);
        piece.width = Width(row);
        pair.pieces.push_back(std::move(piece));
    }
    while (!row.AtEnd()) {
        const std::string both = row.Word();
        const size_t slash = both.find('>');
        if (slash == std::string::npos) row.Fail("a difference reads left>right");
        Difference difference{SpriteOrNothing(std::string_view(both).substr(0, slash)),
                              SpriteOrNothing(std::string_view(both).substr(slash + 1))};
        if (difference.left == difference.right) row.Fail("both pictures show the same there");
        difference.at = Place(row);
        difference.width = Width(row);
        const Vec2 reach = glm::abs(difference.at) + difference.radius();
        if (reach.x > kPictureSize.x / 2 || reach.y > kPictureSize.y / 2) row.Fail("its ring leaves the picture");
        for (const Difference& other : pair.differences)
            if (glm::distance(other.at, difference.at) < other.radius() + difference.radius())
                row.Fail("its ring overlaps another");
        pair.differences.push_back(std::move(difference));
    }
    if (pair.differences.size() != kDifferences) row.Fail("a pair needs exactly five differences");
    return pair;
}

std::vector<std::string> PicturesOf(const PicturePair& pair) {
    std::vector<std::string> names{pair.ground};
    for (const Piece& piece : pair.pieces) names.push_back(piece.sprite);
    for (const Difference& difference : pair.differences)
        names.insert(names.end(), {difference.left, difference.right});
    // A difference that shows nothing on one side names no picture there.
    std::erase(names, "");
    return names;
}

Round::Press Round::PressAt(int mark) {
    if (!takesPresses()) return Press::Refused;
    if (mark < 0 || found_[mark]) {
        timeCount_ = std::max(0, timeCount_ - kMissCost);
        return Press::Miss;
    }
    found_[mark] = true;
    return ++fractionCount_ == kDifferences ? Press::Done : Press::Find;
}

bool Round::Tick() {
    if (done()) return false;
    timeCount_ = std::max(0, timeCount_ - 1);
    over_ = timeCount_ == 0;
    return over_;
}

}  // namespace orvanta::spot_differences

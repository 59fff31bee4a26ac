#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board.h"
#include "engine/base/random.h"

namespace orvanta::bubble_shooter {

/// The top rows of a board, a character to a cell: '-' is empty, '0' to '7' are the types, any other is drawn.
using LevelData = std::array<std::string, 10>;

/// Each level is ten lines, and one more parts it from the next. Spaces do not count. A level that is cut short is
/// logged and left out.
std::vector<LevelData> ReadLevels(std::string_view text);

/// Why a level cannot be played, or nothing: a board without bubbles leaves nothing to shoot and never ends, and a
/// first bubble of a drawn type, without glasses, has no type on the board to take, nor then has any drawn after it.
std::optional<std::string_view> UnplayableLevel(const LevelData& level);
/// The levels of a file, as `ReadLevels` reads them; throws `kit::LevelError` naming the file at the first that cannot
/// be played.
std::vector<LevelData> ReadPlayableLevels(std::string_view file, std::string_view text);

/// Chooses the bubbles' types.
class Dealer {
public:
    /// Behind colour-filter glasses there are only two types, one for each eye.
    static constexpr BubbleType kLeftEyeType = BubbleType::Color3, kRightEyeType = BubbleType::Color2;

    Dealer(RandomSource& random, bool colourGlasses) : random_(random), colourGlasses_(colourGlasses) {}

    /// Characters beyond the end of a row are left out.
    Board LayOut(const LevelData& level);
    /// One of the types in play, but never the same three times running while there is a choice.
    BubbleType Draw(const Board& board);

private:
    static inline BubbleType lastOne_ = BubbleType::None, lastTwo_ = BubbleType::None;

    RandomSource& random_;
    bool colourGlasses_;
};

}  // namespace orvanta::bubble_shooter

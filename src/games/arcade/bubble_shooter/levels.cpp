/*
 * Turns the text of a level file into rows of signs, turns away levels that cannot be played, and
 * makes a board from a level. `ReadPlayableLevels` checks what `ReadLevels` has parsed.
 * `Dealer::LayOut` later walks the cells in the same order as `UnplayableLevel`, so the two must
 * change together. Signs that name no type go through `Dealer::Draw`, which also picks the bubbles
 * to shoot.
 */
#include "levels.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "games/kit/level_file.h"

namespace orvanta::bubble_shooter {

std::vector<LevelData> ReadLevels(std::string_view text) {
    // The pairs go first: replacing a lone \r beforehand would make two line ends of each \r\n and
    // shift the rows.
    std::vector<std::string> lines = Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    std::vector<LevelData> levels;
    constexpr size_t kLines = std::tuple_size_v<LevelData>;
    // Two levels take 10 + 1 + 10 = 21 lines, so `first` goes 0, 11, 22 and the loop ends quietly.
    // With 25 lines, 22 + 10 passes the end: the warning is logged and the two whole levels are
    // kept.
    for (size_t first = 0; first <= lines.size(); first += kLines + 1) {
        if (first + kLines > lines.size()) {
            Log::Warning("[Levels] 数据格式已损坏!");
            break;
        }
        LevelData& level = levels.emplace_back();
        for (size_t row = 0; row < kLines; ++row) level[row] = Replace(Trim(lines[first + row]), " ", "");
    }
    return levels;
}

std::optional<std::string_view> UnplayableLevel(const LevelData& level) {
    // The cells as `Dealer::LayOut` reads them, row by row.
    for (int row = 0; row < std::ssize(level); ++row)
        for (Cell cell{row, 0}; cell.valid() && cell.col < std::ssize(level[row]); ++cell.col) {
            const char sign = level[row][cell.col];
            if (sign == '-') continue;
            if (sign < '0' || sign > '7')
                return "its first bubble is drawn from the types on the board, and there are none";
            // One bubble of a named type is enough, since a later draw finds it on the board.
            return std::nullopt;
        }
    return "there are no bubbles on the board";
}

std::vector<LevelData> ReadPlayableLevels(std::string_view file, std::string_view text) {
    std::vector<LevelData> levels = ReadLevels(text);
    for (size_t index = 0; index < levels.size(); ++index)
        if (const auto problem = UnplayableLevel(levels[index]))
            kit::FailLevel(file, static_cast<ptrdiff_t>(index), *problem);
    return levels;
}

Board Dealer::LayOut(const LevelData& level) {
    Board board;
    for (int row = 0; row < std::ssize(level); ++row)
        for (Cell cell{row, 0}; cell.valid() && cell.col < std::ssize(level[row]); ++cell.col) {
            const char sign = level[row][cell.col];
            if (sign == '-') continue;
            // With glasses only '0' has a fixed type; without them '0' becomes type 1 and '7' type
            // 8.
            if (colourGlasses_)
                board.Set(cell, sign == '0' ? kLeftEyeType : Draw(board));
            else
                board.Set(cell, sign >= '0' && sign <= '7' ? BubbleType{sign - '0' + 1} : Draw(board));
        }
    return board;
}

BubbleType Dealer::Draw(const Board& board) {
    std::vector types = colourGlasses_ ? std::vector{kLeftEyeType, kRightEyeType} : board.GetAllUniqueTypes();
    if (types.empty()) {
        Log::Warning("[Bubble] 为获取到类型...");
        return BubbleType::None;
    }
    if (types.size() == 1) return types[0];
    // After two equal picks that type is struck out: behind glasses, Color3 twice leaves only
    // Color2. The history is static, so it outlives the short-lived dealers that the game makes.
    if (lastOne_ == lastTwo_) std::erase(types, lastOne_);
    lastTwo_ = std::exchange(lastOne_, random_.Pick(types));
    return lastOne_;
}

}  // namespace orvanta::bubble_shooter

#include "games/kit/bot.h"
#include "engine/scene/world.h"
#include "search_game.h"

namespace orvanta::word_search {
namespace {

/// The cells where a word reads forward along a row or down a column, first rows then columns; empty if none.
std::vector<int> CellsOf(const std::string& letters, const std::string& word) {
    const int length = static_cast<int>(word.size());
    for (int down = 0; down < 2; ++down)
        for (int line = 0; line < kSide; ++line)
            for (int start = 0; start + length <= kSide; ++start) {
                std::vector<int> cells;
                for (int i = 0; i < length; ++i)
                    cells.push_back(down ? (start + i) * kSide + line : line * kSide + start + i);
                if (std::ranges::equal(cells, word, {}, [&](int c) { return letters[c]; })) return cells;
            }
    return {};
}

/// Takes back a selected letter that is not of the first word still to find, then selects that word's next letter.
std::optional<kit::BotMove> NextMove() {
    const FindWordsGameManager* game = World::Find<FindWordsGameManager>();
    if (!game || game->search().done()) return std::nullopt;
    const std::vector<int> cells = CellsOf(game->level().letters, game->search().answerWords.front());
    for (int cell : game->search().selection)
        if (std::ranges::find(cells, cell) == cells.end()) return kit::BotMove::Tap(game->letterList()[cell]->node());
    for (int cell : cells)
        if (!game->search().selected(cell)) return kit::BotMove::Tap(game->letterList()[cell]->node());
    return std::nullopt;
}

const kit::RegisterBot kBot("word_search", NextMove);

}  // namespace
}  // namespace orvanta::word_search

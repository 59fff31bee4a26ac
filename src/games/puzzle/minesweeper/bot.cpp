#include "games/kit/bot.h"

#include "engine/scene/world.h"
#include "sweeper_game.h"

namespace orvanta::minesweeper {
namespace {

/// A covered cell that the numbers shown prove safe: one beside a number whose mines are all accounted for by the
/// covered cells around it that other numbers prove to be mines. Only the simplest proof, as a child makes it.
std::optional<Int2> ProvenSafe(const Minefield& field) {
    const Int2 size = field.size();
    const auto covered = [&](Int2 cell) { return field[cell].look != Look::Open; };
    // A number with exactly as many cells not open around it as its count: all of those are mines.
    std::vector<char> mine(size.x * size.y, 0);
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const int number = field.IsSpace({x, y});
            if (number <= 0) continue;
            const auto block = BlockAround(size, {x, y});
            if (std::ranges::count_if(block, covered) == number)
                for (const Int2& near : block)
                    if (covered(near)) mine[near.x * size.y + near.y] = 1;
        }
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const int number = field.IsSpace({x, y});
            if (number <= 0) continue;
            const auto block = BlockAround(size, {x, y});
            const auto known = std::ranges::count_if(block, [&](Int2 c) { return mine[c.x * size.y + c.y] != 0; });
            if (known < number) continue;
            for (const Int2& near : block)
                if (covered(near) && !mine[near.x * size.y + near.y]) return near;
        }
    return std::nullopt;
}

/// Digs where the numbers prove it safe, and where they prove nothing asks the garden, as a child asks for a hint:
/// it taps a safe cell, the one nearest the middle, so that it never loses and its game ends in a win.
std::optional<kit::BotMove> NextMove() {
    const auto* game = World::Find<Saolei_GameManager>();
    if (!game || game->isGameOver()) return std::nullopt;
    if (game->startPlay.activeSelf()) return kit::BotMove::Tap(game->startPlay.Find("Start"));
    const Minefield& field = game->field();
    std::optional<Int2> next = ProvenSafe(field);
    const Vec2 middle = Vec2(field.size() - 1) / 2.f;
    const auto nearer = [&](Int2 a, Int2 b) { return glm::distance(Vec2(a), middle) < glm::distance(Vec2(b), middle); };
    std::optional<Int2> hint;
    for (int x = 0; x < field.size().x; ++x)
        for (int y = 0; y < field.size().y; ++y) {
            const Cell& cell = field[{x, y}];
            if (!cell.mine && cell.look == Look::Covered && (!hint || nearer({x, y}, *hint))) hint = Int2{x, y};
        }
    if (!next) next = hint;
    if (!next) return std::nullopt;
    return kit::BotMove::Tap(game->CellNode(*next));
}

const kit::RegisterBot kBot("minesweeper", NextMove);

}  // namespace
}  // namespace orvanta::minesweeper

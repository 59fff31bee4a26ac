/*
 * Reads the rows of the blocks file into BlockRow values and defines the list the track is built
 * from. ReadBlock judges one row by itself; UnplayableBlocks judges the loaded list, where the
 * first entry has a rule of its own.
 */
#include "blocks.h"

namespace orvanta::side_runner {

BlockRow ReadBlock(kit::LevelRow& row) {
    // Braces evaluate from left to right, so the three words land in name, ground and coins in the
    // row's order.
    BlockRow block{row.Word(), row.Word(), row.Word()};
    if (static_cast<int>(block.ground.size()) != kBlockColumns || static_cast<int>(block.coins.size()) != kBlockColumns)
        row.Fail("a block has 30 columns of ground and 30 of coins");
    if (block.ground.find_first_not_of("=_^") != std::string::npos) row.Fail("ground is '=', '_' or '^'");
    if (block.coins.find_first_not_of(".012345") != std::string::npos) row.Fail("a coin's height is 0 to 5, or '.'");
    if (!block.ground.starts_with("==") || !block.ground.ends_with("=="))
        row.Fail("a block begins and ends with two columns of ground");
    // Both ends are ground, so a gap cannot run on into the next block and one row is enough to
    // measure it.
    for (const BlockRow::Run& run : block.Runs())
        if (run.kind == '_' && run.length > kWidestGap) row.Fail("no gap is wider than 3");
    return block;
}

std::optional<std::string_view> UnplayableBlocks(const std::vector<BlockRow>& blocks) {
    // front() needs an entry, so an empty list skips this rule.
    if (!blocks.empty() && blocks.front().ground.find_first_not_of('=') != std::string::npos)
        return "the first block, where the run starts, is all ground";
    return std::nullopt;
}

/// The kinds of block that the track draws from; four times those shipped.
const kit::LevelFile<BlockRow> kBlocks("side_runner", "levels/blocks", ReadBlock, {.most = 20},
                                       [](std::string_view file, const std::vector<BlockRow>& blocks) {
                                           if (const auto problem = UnplayableBlocks(blocks))
                                               kit::FailLevel(file, 0, *problem);
                                       });

}  // namespace orvanta::side_runner

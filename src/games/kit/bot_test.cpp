/*
 * Checks that a registered bot gives no move, and that its function isn't even called, between a
 * restart of the scene clock and the end of one frame.
 */
#include "games/kit/bot.h"

#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace orvanta::kit {
namespace {

int asked = 0;
const RegisterBot kBot("bot_test", [] {
    ++asked;
    return std::optional{BotMove::Press(Key::Space)};
});

using Bots = WorldTest;

TEST_F(Bots, AreNotAskedUntilTheSceneLoadedLastHasRunItsFirstFrame) {
    const Bot& bot = *BotOf("bot_test");
    Time::RestartSceneClock();
    EXPECT_FALSE(bot().has_value());
    EXPECT_EQ(asked, 0);
    RunFrames(1);
    EXPECT_TRUE(bot().has_value());
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace orvanta::kit

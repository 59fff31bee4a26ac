// The player's record: what a new player owns, the high scores, the saved file and the missions.

#include <gtest/gtest.h>

#include "player.h"

namespace orvanta::lane_runner {
namespace {

TEST(LaneRunnerRecord, ANewPlayerOwnsTheLittleRunnerAndTheDayAndTwoMissions) {
    PlayerData data;
    data.NewSave();
    EXPECT_EQ(data.characters, std::vector<std::string>{"小跑者"});
    EXPECT_EQ(data.themes, std::vector<std::string>{"白天"});
    EXPECT_TRUE(data.consumables.empty());
    EXPECT_EQ(data.coins + data.diamonds, 0);
    EXPECT_EQ(data.missions.size(), 2u);
    EXPECT_EQ(data.usedAccessory, -1);
    data.Add(PowerUp::Magnet);
    data.Add(PowerUp::Magnet);
    // Two were added and three are consumed. The third call finds none, and the entry has left the
    // map instead of staying at 0 or falling below it.
    data.Consume(PowerUp::Magnet);
    data.Consume(PowerUp::Magnet);
    data.Consume(PowerUp::Magnet);
    EXPECT_FALSE(data.consumables.contains(PowerUp::Magnet));
    EXPECT_EQ(data.Owned(PowerUp::Magnet), 0);
}

TEST(LaneRunnerRecord, AtMostThreeHighScoresStayHighestFirstAndAnEqualScoreTakesItsPlace) {
    PlayerData data;
    // The scores stand as 200, 100, 50 after this. Places count from 0: 100 gets place 1, the one
    // the equal score holds, 150 also gets 1, and 10 gets 3, just past the last.
    for (const int score : {50, 200, 100}) data.InsertScore(score, "a");
    EXPECT_EQ(data.GetScorePlace(100), 1);
    EXPECT_EQ(data.GetScorePlace(150), 1);
    EXPECT_EQ(data.GetScorePlace(10), 3);
    // 75 goes in at place 2 and pushes 50 out, which leaves 200, 100, 75.
    data.InsertScore(75, "b");
    ASSERT_EQ(data.highscores.size(), 3u);
    EXPECT_EQ(data.highscores[0].score, 200);
    EXPECT_EQ(data.highscores[2].score, 75);
    // 10 would stand at place 3 of a full table, so it is dropped and 75 stays last.
    data.InsertScore(10, "c");
    EXPECT_EQ(data.highscores.back().score, 75);
    // The present score of 150 takes a row of its own between 200 and 100. With three rows at
    // most, 75 no longer fits.
    const auto rows = Leaderboard(data, 3, 150);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[1].player);
    EXPECT_EQ(rows[2].score, 100);
    EXPECT_TRUE(Leaderboard(PlayerData{}, 3, std::nullopt).empty());
}

TEST(LaneRunnerRecord, TheRecordReadsBackWhatWasWrittenAndOlderVersionsKeepWhatTheyLack) {
    PlayerData data;
    data.NewSave();
    data.coins = 1234, data.diamonds = 9;
    data.Add(PowerUp::Invincibility);
    data.AddCharacter("小火箭");
    data.usedCharacter = 1;
    data.AddAccessory("小火箭:头盔");
    data.InsertScore(321, "小跑者");
    data.previousName = "跑跑";
    data.masterVolume = -10, data.musicVolume = -20, data.masterSFXVolume = -30;
    data.ftueLevel = 2, data.rank = 4;
    data.missions[0]->progress = 17;
    const std::string bytes = data.Serialize();

    PlayerData read;
    read.NewSave();
    ASSERT_TRUE(read.Deserialize(bytes));
    EXPECT_EQ(read.coins, 1234);
    EXPECT_EQ(read.diamonds, 9);
    EXPECT_EQ(read.Owned(PowerUp::Invincibility), 1);
    EXPECT_EQ(read.characters, data.characters);
    EXPECT_EQ(read.usedCharacter, 1);
    EXPECT_EQ(read.characterAccessories, data.characterAccessories);
    ASSERT_EQ(read.highscores.size(), 1u);
    EXPECT_EQ(read.highscores[0].name, "小跑者");
    EXPECT_EQ(read.previousName, "跑跑");
    EXPECT_EQ(read.masterSFXVolume, -30);
    EXPECT_EQ(read.rank, 4);
    EXPECT_EQ(read.missions[0]->progress, 17);
    EXPECT_EQ(read.missions[0]->GetMissionType(), data.missions[0]->GetMissionType());

    // Version 7: up to the name from the file; the rest as it was.
    std::string seven = bytes;
    // The version sits at the start of the stored bytes. Both 11 and 7 fit in one byte, so
    // changing the first byte is enough to relabel the record.
    seven[0] = 7;
    // The tail cut off is 21 bytes: 1 for the licence flag, 12 for the three volumes as floats and
    // 8 for the two ints, tutorial level and rank.
    const size_t cut = bytes.size() - (1 + 12 + 8);
    PlayerData older;
    older.NewSave();
    // These values differ from a new player's, so finding them afterwards shows that the missing
    // fields were left alone and not reset. Version 7 is above 5, the last version that resets the
    // record first.
    older.rank = 77, older.licenceAccepted = true;
    ASSERT_TRUE(older.Deserialize(seven.substr(0, cut)));
    EXPECT_EQ(older.previousName, "跑跑");
    EXPECT_EQ(older.rank, 77);
    EXPECT_TRUE(older.licenceAccepted);
    EXPECT_EQ(older.masterVolume, PlayerData::kNotSet);

    // A damaged record changes nothing.
    PlayerData kept;
    kept.NewSave();
    kept.coins = 5;
    // Thirty bytes end in the middle of the record. Reading must fail as a whole, without leaving
    // the fields read so far in place.
    EXPECT_FALSE(kept.Deserialize(bytes.substr(0, 30)));
    EXPECT_EQ(kept.coins, 5);
    EXPECT_FALSE(kept.Deserialize(""));
}

TEST(LaneRunnerMissions, GoalsRewardsTextsAndProgressFollowTheirKinds) {
    RandomSource random(3);
    struct Case {
        int type;
        std::vector<float> goals;
        bool bar;
        std::string text;
    };
    const Case cases[] = {{0, {500, 1000, 1500, 2000}, false, "m in a single run"},
                          {1, {1000, 2000, 3000, 4000}, true, "Coins"},
                          {2, {20, 50, 75, 100}, true, " barriers"},
                          {3, {20, 30, 75, 150}, true, "m"},
                          {4, {3, 5, 8, 10}, false, " multiplier"}};
    for (const Case& c : cases) {
        // The goal is drawn at random, so each kind is drawn twenty times. The goals of a kind are
        // all different, which lets the index be found again from `max`. A single run to 1500 has
        // index 2 and pays 102, while 75 barriers, also index 2, pay 3.
        for (int i = 0; i < 20; ++i) {
            auto mission = Mission::FromType(c.type);
            mission->Created(random);
            const auto at = std::ranges::find(c.goals, mission->max);
            ASSERT_NE(at, c.goals.end());
            const int index = static_cast<int>(at - c.goals.begin());
            EXPECT_EQ(mission->reward, c.type == 0 ? index + 100 : index + 1);
            EXPECT_EQ(mission->HaveProgressBar(), c.bar);
            EXPECT_TRUE(mission->GetMissionDesc().ends_with(c.text)) << mission->GetMissionDesc();
        }
    }
    // 5 is `Max`, the bound of the enum and not a kind.
    EXPECT_EQ(Mission::FromType(5), nullptr);
    auto pickup = Mission::FromType(1);
    // The goal is set by hand, without `Created`, so that the text can be compared exactly.
    pickup->max = 1000;
    EXPECT_EQ(pickup->GetMissionDesc(), "Pickup 1000Coins");
    // Pickups and slides add up over runs; a single run and the multiplier start again.
    auto slide = Mission::FromType(3);
    auto single = Mission::FromType(0);
    for (int run = 0; run < 2; ++run) {
        // Each run starts again from distance 0 and 0 coins. `RunStart` must take these as the new
        // starting point, or the second run's 40 coins would look like no gain over the first's.
        for (Mission* m : {pickup.get(), slide.get(), single.get()}) m->RunStart({0, 0, 1, false, false, {}});
        pickup->Update({10, 40, 1, false, false, {}});
        slide->Update({10, 40, 1, false, true, {}});
        single->Update({10, 40, 1, false, false, {}});
    }
    EXPECT_EQ(pickup->progress, 80);
    EXPECT_EQ(slide->progress, 20);
    EXPECT_EQ(single->progress, 10);
    // A barrier under the runner for several frames counts once.
    auto jump = Mission::FromType(2);
    jump->RunStart({});
    for (int frame = 0; frame < 5; ++frame) jump->Update({0, 0, 1, true, false, {42}});
    jump->Update({0, 0, 1, true, false, {43}});
    EXPECT_EQ(jump->progress, 2);

    PlayerData data;
    data.NewSave();
    // Progress may pass the goal: completion asks for a ratio of at least 1, not for equality.
    data.missions[0]->progress = data.missions[0]->max + 5;
    EXPECT_TRUE(data.AnyMissionsComplete());
    // The reward is copied before the claim, because `missions[0]` may be a different mission
    // afterwards. The list is back at two missions once the claim is done.
    const int reward = data.missions[0]->reward;
    data.ClaimMission(data.missions[0].get());
    EXPECT_EQ(data.diamonds, reward);
    EXPECT_EQ(data.missions.size(), 2u);
}

}  // namespace
}  // namespace orvanta::lane_runner

// The opening of the campaign, played through by the simulated player who never watches a video. Longer runs are in
// docs/balance.md.
#include "campaign/Campaign.h"
#include "support/PlayTest.h"

namespace tarvek {
namespace {

constexpr int kLevels = 10;
constexpr double kMostMinutes = 20;
constexpr int kMostDefeatsInARow = 5;
constexpr float kLongestWaveSeconds = 120;

class CampaignTest : public PlayTest {};

TEST_F(CampaignTest, ANewcomerWinsTheFirstLevelsAndFinishesTheTutorialBeforeTheTenthWithinTwentyMinutes) {
    Campaign campaign(options, clock, PlayStyle::NoVideos);
    std::vector<LevelRecord> levels;
    while (levels.empty() || (levels.back().Won() && levels.back().level < kLevels)) {
        levels.push_back(campaign.PlayLevel());
    }

    ASSERT_EQ(levels.back().level, kLevels);
    EXPECT_TRUE(levels.back().Won());
    EXPECT_TRUE(levels.back().tutorialFinished);
    EXPECT_LT(levels.back().secondsPlayed, kMostMinutes * 60);
    for (const LevelRecord& level : levels) {
        if (level.level <= 3) {
            EXPECT_EQ(level.fights.size(), 1u) << "level " << level.level;
        }
        EXPECT_LE(level.fights.size(), static_cast<std::size_t>(kMostDefeatsInARow + 1)) << "level " << level.level;
        for (const FightRecord& fight : level.fights) {
            EXPECT_FALSE(fight.waveSeconds.empty()) << "level " << level.level;
            EXPECT_EQ(fight.powerLeft > 0, fight.won) << "level " << level.level;
            EXPECT_LE(fight.powerLeft, fight.playerPower) << "level " << level.level;
            for (const float seconds : fight.waveSeconds) {
                EXPECT_LT(seconds, kLongestWaveSeconds) << "level " << level.level;
            }
        }
    }
    // A player who started the game from a terminal is told there only of what has gone wrong, and nothing has.
    EXPECT_EQ(Logged(Log::Level::Warn, ""), 0);
    EXPECT_EQ(Logged(Log::Level::Error, ""), 0);
}

}  // namespace
}  // namespace tarvek

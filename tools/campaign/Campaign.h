#pragma once

#include <memory>
#include <vector>

#include "campaign/Commander.h"
#include "playtest/Player.h"

namespace tarvek {

struct LevelRecord {
    int level = 0;
    // Every try, the last of which was won unless the player gave up.
    std::vector<FightRecord> fights;
    // When the level was left.
    int day = 1;
    double secondsPlayed = 0;
    bool tutorialFinished = false;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t chips = 0;
    std::int64_t coinsPerTick = 0;
    // Of the card on offer when the level was left.
    std::int64_t cardPrice = 0;

    bool Won() const { return fights.back().won; }
};

// A simulated player's way through the levels, from a save or from the very start. One who watches videos also plays
// in daily sittings, and closes the game between them.
class Campaign {
public:
    // The clock must outlive the campaign.
    Campaign(const Options& options, SimulatedClock& clock, PlayStyle style);

    // Plays the current level until it is won, or has been lost too often.
    LevelRecord PlayLevel();

private:
    void Start(int defeatsInARow = 0);
    void ComeBackTomorrow();
    double SecondsToday() const;

    Options options;
    SimulatedClock& clock;
    PlayStyle style;
    std::unique_ptr<Player> player;
    std::unique_ptr<Commander> commander;

    int day = 1;
    double secondsOnEarlierDays = 0;
    std::int64_t sittingStart = 0;
};

}  // namespace tarvek

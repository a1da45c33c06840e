#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "playtest/Player.h"

namespace tarvek {

// A game to measure: a player past the tutorial at some level, with some cells of mixed level-9 soldiers, nine to a
// cell, and every kind known.
class Stage {
public:
    static constexpr int kFullBoard = 25;
    static constexpr int kBattleLevel = 40;
    // Late in the campaign, where the main screen has the most to draw.
    static constexpr int kMainScreenLevel = 61;

    // Writes the save, in a folder of its own. A drawn stage is drawn at `size`, the game's own unless given.
    Stage(int cells, bool drawn, int level = kBattleLevel, std::optional<engine::Int2> size = {});
    ~Stage();

    // Up to the first frame.
    Player& Start();
    // Up to the main screen, with the start mask gone.
    Player& Settle();
    // Sets a like army against the player's, and plays on until the first soldier falls.
    Player& ReachMelee();

    int LivingUnits() const;

    // Plays the frame in which the scene is loaded again, and answers its milliseconds.
    float Reload();

    // From the main screen: fights the level in the given weather, wins it, and taps through to the next level, on the
    // given battlefield, until its start mask is gone. Answers the seconds played. Throws when the level is lost.
    float WinLevel(int weather, int nextBattlefield);

private:
    int cells;
    Options options;
    SimulatedClock clock = SimulatedClock::AtLocalTime("2026-01-05T08:00:00");
    std::optional<Player> player;
};

}  // namespace tarvek

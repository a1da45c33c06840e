#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "playtest/Player.h"

namespace tarvek {

// A game to measure: a player past the tutorial, with some cells of mixed level-9 soldiers, nine to a cell.
class Stage {
public:
    static constexpr int kFullBoard = 25;

    // Writes the save, in a folder of its own.
    Stage(int cells, bool drawn);
    ~Stage();

    // Up to the first frame.
    Player& Start();
    // Up to the main screen, with the start mask gone.
    Player& Settle();
    // Sets a like army against the player's, and plays on until the first soldier falls.
    Player& ReachMelee();

    int LivingUnits() const;
    // Each living soldier's model at rest as a box in the world, as a placement of the cube from -1 to 1.
    std::vector<engine::Mat4> UnitBoxes() const;
    // The same for each figure in view, as many times over as it takes to give `count`.
    std::vector<engine::Mat4> FigureBoxes(std::size_t count) const;

    // Plays the frame in which the scene is loaded again, and answers its milliseconds.
    float Reload();

private:
    int cells;
    Options options;
    SimulatedClock clock = SimulatedClock::AtLocalTime("2026-01-05T08:00:00");
    std::optional<Player> player;
};

}  // namespace tarvek

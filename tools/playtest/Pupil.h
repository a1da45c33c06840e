#pragma once

namespace tarvek {

class Player;

// The part of a simulated player that does as it is told. It follows the tutorial's lessons and hints with real taps
// and drags, and answers the windows that open by themselves, always without a video. Recruiting, fighting and
// collecting results are left to the caller, except where a lesson asks for them.
class Pupil {
public:
    explicit Pupil(Player& player) : player(player) {}

    // Does the one thing that the screen asks for, and waits for the game to answer it. False when nothing is asked.
    // While the start mask lifts, that is to wait.
    bool Obey();

    // Drags a cell onto its match. False when no two cells can merge.
    bool Merge();

private:
    bool AnswerWindow();
    bool FollowOnBoard();
    bool FollowInFight();

    Player& player;
};

}  // namespace tarvek

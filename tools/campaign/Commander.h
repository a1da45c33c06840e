#pragma once

#include <string>
#include <vector>

#include "campaign/Hand.h"
#include "data/Types.h"
#include "playtest/Pupil.h"

namespace tarvek {

enum class PlayStyle {
    NoVideos,
    // Takes each reward that a video offers when it comes up, but never farms them.
    Videos,
    // Plays like NoVideos until the tutorial is over, and never recruits or merges again.
    NeverRecruits,
    // Plays like NoVideos, but never moves a unit to another row: a unit stays where it came in or was merged. When
    // the board is full and nothing merges, he dismisses his weakest unit for the next card.
    NeverRearranges,
    // A plain newcomer: recruits whenever he can pay, merges the first equal pair he sees, never moves a unit to
    // another row and dismisses his weakest unit when the board is full and nothing merges. He buys the first hero he
    // can afford, raises a hero whenever he can, and takes from the shop only its free item. No videos.
    Casual,
};

struct FightRecord {
    // 0 for the tutorial's first fight.
    int level = 0;
    bool won = false;
    int playerPower = 0;
    // Of all waves together.
    int enemyPower = 0;
    std::vector<float> waveSeconds;
    // The power of the player's units still alive when the fight ended: how narrow a victory was.
    int powerLeft = 0;
    // What went before the fight.
    int cardsBought = 0;
    int cellsCleared = 0;
    float secondsWaited = 0;
    std::vector<MatrixDate> army;
    // What the result window advised after a defeat.
    std::string defeatTip;
};

// A simulated player who plays sensibly and at a person's pace. He reads the game's state to make up his mind, but
// changes it only by taps and drags. The game must not be restarted under him: make a new one for a new Player.
class Commander {
public:
    // `defeatsInARow` carries over what he remembers of the level from an earlier sitting.
    Commander(Player& player, PlayStyle style, int defeatsInARow = 0);

    // From wherever the game is, and whatever window is open, plays on until a fight has been fought and its result
    // taken. Throws std::runtime_error when he finds no way to.
    FightRecord PlayUntilFought();

    int DefeatsInARow() const { return defeatsInARow; }

private:
    // --- The round of a level (Commander.cpp) ---

    // Answers every lesson and closes every window, until the board is clear.
    void Settle();
    bool AnswerScreen();
    void Prepare();
    void WatchFight();
    void UseSkills();
    void TakeResult();

    // --- Between the fights (CommanderCamp.cpp) ---

    void CollectRewards();
    void ClaimMissions();
    void TendHeroes();
    bool SelectHero(RoleType hero);
    void CallHelpers();
    void BuildArmy();
    // One deed that makes the army better. False when none is left.
    bool ImproveArmy();
    bool Shop();
    bool TakeFreeItem();
    bool Recruit();
    void WaitForIncome();
    void Arrange();
    // The cell he empties to make room.
    int CellToGiveUp() const;

    bool WatchesVideos() const { return style == PlayStyle::Videos; }
    bool Recruits() const;
    bool IsCasual() const { return style == PlayStyle::Casual; }
    // Whether he keeps every unit in the row where it came in.
    bool KeepsRows() const { return style == PlayStyle::NeverRearranges || IsCasual(); }

    Player& player;
    Hand hand;
    Pupil pupil;
    PlayStyle style;

    FightRecord record;
    int defeatsInARow = 0;
    // One shop token a fight is enough.
    bool restocked = false;
};

}  // namespace tarvek

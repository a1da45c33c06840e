#pragma once

#include <cstdint>
#include <string>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tarvek {

class FightControl;
class Hero;
class MatrixMaker;

// Drives the game scene: has the board built, takes the level from building through its waves to the result, and runs
// the income and the recruiting. There is no way back to Wait but to load the scene again.
class GameControl : public Component {
public:
    enum class GameStatu { Wait, Fight, NextWaiting, Finish };

    // Empty in a scene without one.
    static Ref<GameControl> Instance();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;

    // --- The flow of a level (GameControl.cpp) ---

    void Init();
    GameStatu Statu() const { return statu; }

    void UpdateLevelMessage();
    void UpdateLivePower();
    int EnemyPowerTotal() const;

    // Only in Wait.
    void StartGame();
    void GameFinish(TeamEnum whowin);
    std::string GetLoseMessage() const;
    // `level` is the one just played. No interstitial follows when its reward was collected through a video.
    void RestartScene(bool adRestart, int level);
    // The won level's reward has been collected: the level is no longer waiting for it.
    void ForgetWonLevel();

    void SkillShow(int skillIndex, Hero& linkRole);

    int SceneInterstitialCount() const { return sceneInterstitialCount; }
    void SetSceneInterstitialCount(int count);

    // --- Income (GameControlIncome.cpp) ---

    void CoinEarnGapChange(float gap);
    void CoinEarnUpdate();
    void CoinEarnSpeedUpUpdate();
    // "init" restores the saved time, "video" adds half an hour, and "add" adds `value` seconds.
    void CoinEarnSpeedUp(const std::string& type, std::int64_t value);

    // Counts `gap` seconds away towards an offer of coins.
    void InitOffline(std::int64_t gap);
    // Offers coins for the time away that has not been answered yet, once the player is on the board.
    void OfferOffline();
    // Pays the sum that was on offer for `awaySeconds` when the video was asked for, unless that time has been
    // answered since. Answers whether it paid.
    bool GetOfflineReward(std::int64_t offered, std::int64_t awaySeconds);
    // The offer for `awaySeconds` is refused.
    void GiveUpOfflineReward(std::int64_t awaySeconds);

    // --- Recruiting (GameControlRecruiting.cpp) ---

    void BuyRole();
    // These two do nothing without a card that is paid for and not yet placed.
    void EnterRole();
    void ReRollRole();

    // With a listener, this takes the place of the result. Its argument is whether the player won.
    Event<bool> GameFinishEvent;
    Event<> EnterRoleEvent;
    Event<> CoinEarnSpeedUpVideoEvent;

    Ref<FightControl> fightControl;
    Ref<MatrixMaker> matrixMaker;
    // How often the extra cell is ever offered.
    int gridOpenAddNumAskTimeLimit = 1;

    int waveNum = 0;
    // From 1.
    int wave = 1;
    // The living enemies, and the listed power of the waves to come.
    int leftEnemyPower = 0;
    bool isWin = false;
    std::int64_t levelReward = 0;
    std::int64_t levelRewardGem = 0;
    std::int64_t levelRewardChip = 0;

    bool coinEarnSpeedUpFlag = false;
    float coinEarnSpeedUpTimeCount = 0;
    // Stops the income and the speed-up's countdown.
    bool lockCoinEarn = false;
    std::int64_t offlineReward = 0;

    // A card is paid for and not yet placed.
    bool buyRoleFlag = false;
    std::int64_t PendingCardPrice() const { return buyRoleFlag ? enterRolePrice : 0; }

    // A card paid for and not yet placed, as saved: a kill or a quit does not lose it, but places it at the next
    // start. `type` is None when there is none.
    struct PendingCard {
        RoleType type = RoleType::None;
        int level = 0;
        std::int64_t price = 0;

        void Describe(Fields& fields);
    };

    // A level won and not yet collected, as saved: a kill on the result window brings the window back at the next
    // start. `sceneLevel` is 0 when no level waits.
    struct WonLevel {
        int sceneLevel = 0;
        std::int64_t coin = 0;
        std::int64_t gem = 0;
        std::int64_t chip = 0;

        void Describe(Fields& fields);
    };

private:
    void PrepareNextWave();
    void ShowWonLevel();
    void ShowResult();
    std::int64_t DefeatReward() const;
    void CheckAddGridOffer();
    void SaveSpeedUpTime() const;
    void SavePendingCard() const;
    // The card that was paid for in an earlier run.
    void PlaceSavedCard();

    GameStatu statu = GameStatu::Wait;
    int sceneInterstitialCount = 0;
    int gridOpenAddNumAskTime = 0;
    bool gridOpenAddNumLock = false;

    float coinEarnGap = 0;
    float coinEarnTimeCount = 0;

    PendingCard enterRoleCard;
    std::int64_t enterRolePrice = 0;
};

}  // namespace tarvek

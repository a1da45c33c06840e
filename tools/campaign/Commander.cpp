/*
 * Plays one round for a simulated player: readies the board, starts a fight, sees it through and
 * returns its FightRecord. PlayUntilFought alternates Prepare with a tap on the fight button until
 * the game leaves its Wait state, then WatchFight samples the game while lessons go to the pupil
 * and taps to the hand. The record and the restocked flag start afresh with each call, but
 * defeatsInARow carries over and decides in the next round whether helpers, a restock or a wait
 * are worthwhile.
 */
#include "campaign/Commander.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "battle/FightControl.h"
#include "battle/Hero.h"
#include "battle/HeroMessageLink.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "playtest/Player.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

using GameStatu = GameControl::GameStatu;

// The start mask lifts, and the player takes in the enemy.
constexpr float kLookSeconds = 2.5f;
constexpr float kReadSeconds = 1;
constexpr float kGlanceSeconds = 0.25f;
// Counted from the moment WatchFight begins, so time spent on the result window is included.
constexpr float kLongestFightSeconds = 900;
constexpr int kMostAnswers = 100;
constexpr int kMostAttempts = 20;

constexpr const char* kFightButton = "UI Root/Menu/StartGame_Button";

constexpr std::array kVideoOffers{
    "UI Root/DailyWindow/Window/DoubleGet_Button",
    "UI Root/OfflineRewardWindow/GetDouble_Button",
    "UI Root/AddGridWindow/Get_Button",
};

// Microseconds become seconds, 2,500,000 giving 2.5. Callers here use only the difference between
// two readings.
double Now() {
    return static_cast<double>(Provided<WallClock>().UnixMicroseconds()) / 1e6;
}

bool IsBuilding() {
    return GameControl::Instance()->Statu() == GameStatu::Wait;
}

bool InFirstFight() {
    return TutorialControl::Instance()->flow == TutorialControl::TutorialFlow::FirstFight;
}

}  // namespace

Commander::Commander(Player& player, PlayStyle style, int defeatsInARow)
    : player(player), hand(player), pupil(player), style(style), defeatsInARow(defeatsInARow) {}

FightRecord Commander::PlayUntilFought() {
    record = {};
    restocked = false;
    player.Release();
    for (int attempt = 0;; ++attempt) {
        hand.SitOutAdvert();
        hand.Wait(kLookSeconds);
        if (!IsBuilding()) break;
        // Attempts 0 to 19 prepare and tap. The twentieth failure still gets one more look before
        // this gives up.
        if (attempt == kMostAttempts) throw std::runtime_error("the fight cannot be started");
        Prepare();
        hand.Tap(kFightButton);
        // Checked right after the tap, or another kLookSeconds of the fight would pass before
        // WatchFight reads the powers and the army.
        if (!IsBuilding()) break;
    }
    WatchFight();
    // Two earlier defeats become three after a loss and zero after a win. The tutorial's first
    // fight has level 0 and resets the count either way.
    defeatsInARow = record.won || record.level == 0 ? 0 : defeatsInARow + 1;
    return record;
}

void Commander::Prepare() {
    // The order matters: rewards come before spending, heroes are paid for before cards,
    // WaitForIncome needs to know what BuildArmy bought, and Arrange comes last because merges and
    // new units change the rows.
    constexpr std::array kErrands{&Commander::CollectRewards, &Commander::TendHeroes,    &Commander::BuildArmy,
                                  &Commander::WaitForIncome,  &Commander::ClaimMissions, &Commander::CallHelpers,
                                  &Commander::Arrange};
    Settle();
    for (const auto errand : kErrands) {
        // A lesson may have started the fight.
        if (!IsBuilding() || InFirstFight()) return;
        (this->*errand)();
        // Also closes what an errand left open, such as the roster after TendHeroes, so that the
        // next one finds its menu button within reach.
        Settle();
    }
}

void Commander::Settle() {
    for (int answers = 0; answers < kMostAnswers && IsBuilding() && AnswerScreen(); ++answers) hand.SitOutAdvert();
}

// Offers come first, since closing their window would decline them. True means something was done
// and the screen needs another look.
bool Commander::AnswerScreen() {
    if (WatchesVideos()) {
        for (const char* offer : kVideoOffers) {
            // Without a video to be had the offer stays, and is declined below.
            if (hand.Watch(offer) && !Hand::CanTap(offer)) return true;
        }
    }
    if (pupil.Obey()) {
        if (IsBuilding()) hand.Wait(kReadSeconds);
        return true;
    }
    return hand.CloseWindow();
}

// Ends when the scene has been loaded again, which is also how the first fight ends.
void Commander::WatchFight() {
    // Turns false when the scene is loaded again, which is what ends the loop below.
    const Ref<GameControl> game = GameControl::Instance();
    record.level = InFirstFight() ? 0 : DataManager::Instance()->SceneLevel();
    record.playerPower = game->fightControl->playerPower;
    record.enemyPower = game->EnemyPowerTotal();
    for (const GridMessage& cell : game->matrixMaker->gridList_Player) {
        if (!cell.IsEmpty()) record.army.push_back({cell.type, cell.level, cell.id});
    }

    const double start = Now();
    while (game) {
        const double before = Now();
        if (before - start > kLongestFightSeconds) throw std::runtime_error("the fight does not end");
        const bool clashing = game->Statu() == GameStatu::Fight && !game->fightControl->fightFinishFlag;
        const std::size_t wave = game->wave;
        // Copied on each pass because the result is gone with the scene. The last copy stands.
        record.won = game->isWin;

        hand.SitOutAdvert();
        if (!pupil.Obey() && !hand.CloseWindow()) clashing ? UseSkills() : TakeResult();
        hand.Wait(kGlanceSeconds);

        if (!clashing) continue;
        record.powerLeft = game->fightControl->playerPower;
        // The whole pass is charged to the wave seen at its start: in wave 3 the list has three
        // entries and the third grows.
        record.waveSeconds.resize(wave);
        record.waveSeconds.back() += static_cast<float>(Now() - before);
    }
}

void Commander::UseSkills() {
    if (Time::Scale() < 1) return;
    for (HeroMessageLink* panel : Scene::Get("UI Root/HeroSkill").AllInChildren<HeroMessageLink>()) {
        if (panel->energyProgressValue < 1 || !panel->linkRole->CheckLive()) continue;
        // At most one skill a pass. If the tap is refused, the next charged hero gets his chance.
        if (hand.Tap(panel->GetNode())) return;
    }
}

void Commander::TakeResult() {
    constexpr const char* kNextLevel = "UI Root/GameEndWindow/Win/NextLevel_Button";
    constexpr const char* kTryAgain = "UI Root/GameEndWindow/Lose/Restart_Button";
    if (!Hand::CanTap(kNextLevel) && !Hand::CanTap(kTryAgain)) return;
    hand.Wait(kReadSeconds);
    if (Hand::CanTap(kTryAgain)) {
        record.defeatTip = Scene::Get("UI Root/GameEndWindow/Lose").Get<Label>("Tips/label").Text();
    }
    // After a defeat this button is out of reach, so Watch does nothing.
    if (WatchesVideos()) hand.Watch("UI Root/GameEndWindow/Win/MoreReward_Button");
    if (!hand.Tap(kNextLevel)) hand.Tap(kTryAgain);
}

bool Commander::Recruits() const {
    return style != PlayStyle::NeverRecruits || !TutorialControl::Instance()->IsFinished();
}

}  // namespace tarvek

/*
 * Takes a level from building through its waves to a result, with `statu` deciding what may happen
 * at each stage. OnCreate adds the listeners and OnStart loads the data, whose completion runs
 * Init. StartGame hands over to fightControl, whose WinEvent comes back to GameFinish: a win
 * before the last wave goes on through PrepareNextWave, and anything else goes to ShowResult or to
 * a GameFinishEvent listener. ShowResult saves a win ahead of its window, so that ShowWonLevel can
 * bring the window back at the next start. RestartScene closes the cycle by loading the scene
 * again.
 */
#include "board/GameControl.h"

#include "ads/AdsControl.h"
#include "ads/EventRecord.h"
#include "battle/EnvironmentControl.h"
#include "battle/FightControl.h"
#include "board/DefeatAdvice.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "data/LanguageConfig.h"
#include "data/RolesConfig.h"
#include "data/RolesMessage.h"
#include "data/SoundPlayer.h"
#include "tutorial/TutorialControl.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

constexpr std::string_view kSavedAskTime = "GridOpenAddNumAskTime";
constexpr std::string_view kSavedInterstitials = "SceneInterstitialCount";
constexpr std::string_view kSavedWonLevel = "GameEndReward";

constexpr float kNextWaveDelay = 1;
constexpr float kRegroupSpeedRate = 2.5f;
constexpr float kPauseAfterRegroup = 0.5f;
constexpr float kResultDelay = 2;
constexpr float kReloadDelay = 0.05f;
constexpr int kFirstLevelWithInterstitials = 4;

void RecordLevel(const char* flag) {
    const std::string level = fmt::format("第{}关", DataManager::Instance()->SceneLevel());
    EventRecord::Instance()->EventRecordTD("Level", EventRecord::DetailMap{{"level", level}, {"flag", flag}});
}

// Adds the powers from index `from` to the end: {10, 20, 30} from 1 gives 50. A `from` at or past
// the end gives 0, and a sum too large for an int stays at the limit.
int SumOfPowers(const std::vector<int>& powers, std::size_t from) {
    int sum = 0;
    for (std::size_t i = from; i < powers.size(); ++i) sum = SaturatingAdd(sum, powers[i]);
    return sum;
}

}  // namespace

Ref<GameControl> GameControl::Instance() {
    return RunLocal<Ref<GameControl>>();
}

void GameControl::WonLevel::Describe(Fields& fields) {
    fields("sceneLevel", sceneLevel);
    fields("coin", coin);
    fields("gem", gem);
    fields("chip", chip);
}

void GameControl::Describe(Fields& fields) {
    fields("fightControl", fightControl);
    fields("matrixMaker", matrixMaker);
    fields("gridOpenAddNumAskTimeLimit", gridOpenAddNumAskTimeLimit);
}

// The listeners have to be in place before OnStart calls InitData, since Init itself hangs on
// DataInitCompleteEvent.
void GameControl::OnCreate() {
    RunLocal<Ref<GameControl>>() = this;
    DataManager::Instance()->DataInitCompleteEvent.Add(this, &GameControl::Init);
    DataManager::Instance()->CoinEarnGapChangeEvent.Add(this, &GameControl::CoinEarnGapChange);
    DataManager::Instance()->CoinSaveEvent.Add(this, [this] {
        SaveSpeedUpTime();
        GameTime::Instance()->KeepOfflineTime();
    });
    GameTime::Instance()->CheckOfflineCoinEvent.Set(this, &GameControl::InitOffline);
    AdsControl::Instance()->ClearGameEvent();
}

void GameControl::OnStart() {
    DataManager& data = *DataManager::Instance();
    data.InitData();
    {
        // Each unlock's coins are paid with it.
        const DataSave::Batch batch;
        data.CheckUnlockRoleType(data.SceneLevel() - 1);
    }
    // Even with no saved time left this switches the fast pace on. The first countdown that runs
    // then finds the time at zero and restores the base gap.
    CoinEarnSpeedUp("init", 0);
}

void GameControl::OnUpdate() {
    CoinEarnUpdate();
    CheckAddGridOffer();
}

void GameControl::OnQuit() {
    SaveSpeedUpTime();
}

void GameControl::Init() {
    matrixMaker->Init();
    UIManager::Instance()->StartGameEvent.Add(this, &GameControl::StartGame);
    fightControl->WinEvent.Set(this, &GameControl::GameFinish);
    UpdateLevelMessage();
    SoundPlayer::Instance()->PlaySound(SoundType::BG, "Menu");

    DataSave::Load(kSavedAskTime, gridOpenAddNumAskTime, DataSave::AtLeast(0));
    DataSave::Load(kSavedInterstitials, sceneInterstitialCount, DataSave::AtLeast(0));

    // Once every window has started, so that the missions count the placement. An offline offer that came during
    // the last fight, or before a kill, waits for a result window that a kill left open.
    Delay(this, 0, [this] {
        PlaceSavedCard();
        ShowWonLevel();
        OfferOffline();
    });
}

void GameControl::UpdateLevelMessage() {
    const DataManager& data = *DataManager::Instance();
    const int level = data.SceneLevel();
    levelReward = data.GetSceneLevelReward(level);
    levelRewardGem = data.GetSceneLevelRewardGem(level);
    levelRewardChip = data.GetSceneLevelRewardChip(level);
    waveNum = matrixMaker->WaveNum();

    // The far end of the battlefield lies behind the last wave.
    Node& scenery = *EnvironmentControl::Instance()->environmentNodeParent;
    // The first wave needs no shift: with three waves at a distance of 20, the scenery moves by
    // 40.
    const float shift = static_cast<float>(waveNum - 1) * matrixMaker->playerEnemyDistance;
    scenery.SetLocalPosition({shift, scenery.LocalPosition().y, 0});

    UIManager::Instance()->UpdateSceneLevel(level, levelReward, levelRewardGem);
    UpdateLivePower();
}

void GameControl::UpdateLivePower() {
    const std::vector<int>& listed = matrixMaker->enemyWavePower;
    // `wave` counts from 1 and the list from 0, so starting at index `wave` skips the current
    // wave, whose living units are in enemyPower. With {100, 150, 200} listed, wave 2 and 40 still
    // alive, this gives 40 + 200 = 240. In the last wave the list adds nothing.
    leftEnemyPower = wave > std::ssize(listed) ? 0 : SaturatingAdd(fightControl->enemyPower, SumOfPowers(listed, wave));
    UIManager::Instance()->UpdatePower(fightControl->playerPower, leftEnemyPower);
}

int GameControl::EnemyPowerTotal() const {
    return SumOfPowers(matrixMaker->enemyWavePower, 0);
}

void GameControl::StartGame() {
    // A second press during a fight or on the result window ends here, so a level cannot start
    // twice.
    if (statu != GameStatu::Wait) return;
    if (!fightControl->CanFight()) return UIManager::ShowToast("Null_Role");

    matrixMaker->Settle();
    fightControl->InitRoleStartPoint();

    UIManager& ui = *UIManager::Instance();
    ui.MenuButtonDisplay(false);
    ui.MessageWindowDisplay(false);
    ui.MoneyMessageWindowDisplay(false);
    // Set before UpdateLevelMessage, which works out the remaining enemy power from it.
    wave = 1;
    UpdateLevelMessage();
    ui.GameTips(Localized("Game", "StartFight"));
    SoundPlayer::Instance()->PlaySound(SoundType::UI, "start");
    SoundPlayer::Instance()->PlaySound(SoundType::BG, "Battle");

    statu = GameStatu::Fight;
    fightControl->StartFight();
    RecordLevel("开始战斗");
}

// Called at the end of each wave's fight, not just of the level. With three waves, wins in waves 1
// and 2 lead to the next wave and a win in wave 3 ends the level, while a defeat ends it in any
// wave.
void GameControl::GameFinish(TeamEnum whowin) {
    Log::Info("{}Win", NameOf(whowin));
    isWin = whowin == TeamEnum::Player;
    if (isWin && wave < waveNum) {
        Delay(this, kNextWaveDelay, [this] { PrepareNextWave(); });
    } else if (GameFinishEvent.HasListener()) {
        // A listener replaces the whole of ShowResult: the saved record of the win, the result
        // window and the change to Finish.
        GameFinishEvent(isWin);
    } else {
        ShowResult();
    }
}

std::string GameControl::GetLoseMessage() const {
    return DefeatAdvice(fightControl->GetRandomLiveRoleType(TeamEnum::Enemy));
}

void GameControl::RestartScene(bool adRestart, int level) {
    DataManager& data = *DataManager::Instance();
    data.ClearEvent();
    SaveSpeedUpTime();
    // The reload is only scheduled here, so the lines below still run in the old scene, with isWin
    // as the level left it.
    Delay(this, kReloadDelay, Scene::ReloadFirst);

    // A first defeat brings the first helper slot.
    if (!isWin) data.UnlockHelperMatrix(0);
    // Level 3 still passes 0, level 4 is the first to pass 1.
    if (!adRestart) AdsControl::Instance()->ShowInterstitial(level < kFirstLevelWithInterstitials ? 0 : 1);
    data.SetScenePlayCount(SaturatingAdd(data.ScenePlayCount(), 1));
}

// Overwrites the record with a default one, whose sceneLevel of 0 makes ShowWonLevel return early.
void GameControl::ForgetWonLevel() {
    DataSave::SetDataCloud(kSavedWonLevel, WonLevel{});
}

// As it stood when the game was killed: the level is not raised, nor its reward paid, until a result button is pressed.
void GameControl::ShowWonLevel() {
    WonLevel won;
    DataSave::Load(kSavedWonLevel, won, [](WonLevel& saved, const WonLevel& none) {
        if (saved.sceneLevel < 0 || saved.coin < 0 || saved.gem < 0 || saved.chip < 0) saved = none;
    });
    if (won.sceneLevel == 0) return;
    // A record for a level other than the current one no longer applies, and is dropped so that
    // its reward is not offered again at a later start.
    if (won.sceneLevel != DataManager::Instance()->SceneLevel() || statu != GameStatu::Wait) return ForgetWonLevel();

    // Leaving Wait keeps StartGame, BuyRole and the offline offer shut while the result window is
    // up.
    statu = GameStatu::Finish;
    isWin = true;
    UIManager& ui = *UIManager::Instance();
    ui.MenuButtonDisplay(false);
    ui.MessageWindowDisplay(false);
    ui.MoneyMessageWindowDisplay(false);
    ui.GameEndWindowDisplay(true, true, won.coin, won.gem, won.chip, "");
}

void GameControl::SkillShow(int skillIndex, Hero& linkRole) {
    UIManager::Instance()->SkillBtnDisplay(true, skillIndex, linkRole);
}

void GameControl::SetSceneInterstitialCount(int count) {
    sceneInterstitialCount = count;
    DataSave::SetDataCloud(kSavedInterstitials, count);
}

void GameControl::PrepareNextWave() {
    statu = GameStatu::NextWaiting;
    // Raised first, because the new enemies, the remaining power and the advance below are all
    // worked out from it.
    ++wave;
    matrixMaker->CreateEnemyMatrix(wave);
    fightControl->UpdateCamera();
    UpdateLivePower();

    // Measured from the first wave's ground, not from the last stop: wave 2 gives one
    // playerEnemyDistance, wave 3 gives two.
    const Vec3 advance{static_cast<float>(wave - 1) * matrixMaker->playerEnemyDistance, 0, 0};
    const float marchSeconds = fightControl->UpdatePoint(TeamEnum::Player, advance, kRegroupSpeedRate);
    // The fight resumes only after the march and a short pause; until then `statu` stays at
    // NextWaiting.
    Delay(this, marchSeconds + kPauseAfterRegroup, [this] {
        UIManager::Instance()->GameTips(Localized("Game", "FinalFight"));
        statu = GameStatu::Fight;
        fightControl->NextFight();
    });
}

void GameControl::ShowResult() {
    if (isWin) {
        // Saved at once and not along with the window, so that a kill during the delay does not
        // lose the win.
        DataSave::SetDataCloud(kSavedWonLevel, WonLevel{DataManager::Instance()->SceneLevel(), levelReward,
                                                        levelRewardGem, levelRewardChip});
        Delay(this, kResultDelay, [this] {
            UIManager::Instance()->GameEndWindowDisplay(true, true, levelReward, levelRewardGem, levelRewardChip, "");
        });
        EnvironmentControl::Instance()->UpdateSceneIndex();
        SoundPlayer::Instance()->PlaySound(SoundType::UI, "win");
    } else {
        // Reward and hint are worked out now and carried into the delayed call, so they describe
        // the enemies standing at the moment of defeat.
        Delay(this, kResultDelay, [reward = DefeatReward(), hint = GetLoseMessage()] {
            UIManager::Instance()->GameEndWindowDisplay(true, false, reward, 0, 0, hint);
        });
        SoundPlayer::Instance()->PlaySound(SoundType::UI, "fail");
    }
    statu = GameStatu::Finish;
    SoundPlayer::Instance()->PlaySound(SoundType::BG, "Menu");
    RecordLevel(isWin ? "关卡成功" : "关卡失败");
}

// The level's coins, in proportion to the enemy power destroyed.
std::int64_t GameControl::DefeatReward() const {
    const int total = EnemyPowerTotal();
    if (total == 0) return 0;
    // For a level worth 200 coins, with 100 of 400 enemy power left, 0.25 still stands and 150
    // coins are paid. The clamp keeps the reward from going below zero or above the level's coins.
    // The check for a zero total must come first, as it is the divisor.
    const float standing = Clamp01(static_cast<float>(leftEnemyPower) / static_cast<float>(total));
    return Saturate<std::int64_t>(static_cast<float>(levelReward) * (1 - standing));
}

// An extra cell is offered to a player who is stuck, once the tutorial has shown the other way out.
void GameControl::CheckAddGridOffer() {
    if (gridOpenAddNumAskTime >= gridOpenAddNumAskTimeLimit || gridOpenAddNumLock) return;
    const TutorialControl& tutorial = *TutorialControl::Instance();
    if (!tutorial.IsFinished() || !tutorial.heroSkillAndReviveFlag[TutorialControl::kClearGridHint]) return;
    if (!matrixMaker->IsJammed()) return;

    // The lock is not saved and holds until the scene is loaded again, so one visit brings one
    // offer at most. The count is saved, and limits the offers over all visits.
    gridOpenAddNumLock = true;
    DataSave::SetDataCloud(kSavedAskTime, ++gridOpenAddNumAskTime);
    UIManager::Instance()->AddGridOpen();
}

}  // namespace tarvek

/*
 * Pays the running income, the speed-up and the coins for time away. CoinEarnUpdate gathers frame
 * time until a payout is due, then lets CoinEarnSpeedUpUpdate count the speed-up down. Starting or
 * ending a speed-up changes the gap through DataManager, which reports it to CoinEarnGapChange.
 * Time away is kept in GameTime until an offer for it is either collected or refused.
 */
#include <algorithm>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "engine/core/Time.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

// A speed-up ticks this many times as fast, and pays kTicksPerPayout of those ticks at once.
constexpr float kSpeedUpRate = 100;
constexpr int kTicksPerPayout = 20;
constexpr float kVideoSpeedUpSeconds = 1800;

constexpr std::int64_t kOfflineLeastSeconds = 120;
constexpr std::int64_t kOfflineCapSeconds = 86400;
constexpr std::int64_t kOfflineRate = 10;
constexpr int kLastLevelWithOfflineReward = 50;

}  // namespace

// The count starts afresh, so that time gathered under a long gap does not count against a much
// shorter one.
void GameControl::CoinEarnGapChange(float gap) {
    coinEarnGap = gap;
    coinEarnTimeCount = 0;
}

void GameControl::CoinEarnUpdate() {
    if (lockCoinEarn) return;

    coinEarnTimeCount += Time::Delta();
    const std::int64_t ticks = coinEarnSpeedUpFlag ? kTicksPerPayout : 1;
    // With a base gap of 2 seconds, a speed-up makes it 0.02, and 20 ticks are paid together every
    // 0.4 seconds.
    if (coinEarnTimeCount >= coinEarnGap * static_cast<float>(ticks)) {
        DataManager& data = *DataManager::Instance();
        data.AddCoin(SaturatingMultiply(data.AllRoleCoinEarn(), ticks));
        coinEarnTimeCount = 0;
        // Coins are paid during a fight too, but the tips over the cells appear only while the
        // player is building.
        if (statu == GameStatu::Wait) {
            std::vector<std::int64_t> earned = data.OutCoinList();
            for (std::int64_t& coins : earned) coins = SaturatingMultiply(coins, ticks);
            matrixMaker->RewardTips(earned);
        }
    }
    CoinEarnSpeedUpUpdate();
}

void GameControl::CoinEarnSpeedUpUpdate() {
    if (!coinEarnSpeedUpFlag) return;

    coinEarnSpeedUpTimeCount -= Time::Delta();
    if (coinEarnSpeedUpTimeCount <= 0) {
        coinEarnSpeedUpTimeCount = 0;
        coinEarnSpeedUpFlag = false;
        DataManager::Instance()->ChangeCoinEarnGap(DataManager::Instance()->CoinEarnGapBase());
    }
    UIManager::Instance()->UpdateCoinEarnSpeedUpTime(coinEarnSpeedUpTimeCount);
}

void GameControl::CoinEarnSpeedUp(const std::string& type, std::int64_t value) {
    DataManager& data = *DataManager::Instance();
    coinEarnSpeedUpFlag = true;
    if (type == "init") {
        coinEarnSpeedUpTimeCount = data.CoinEarnSpeedUpTimeLeft();
    } else if (type == "video") {
        coinEarnSpeedUpTimeCount += kVideoSpeedUpSeconds;
        CoinEarnSpeedUpVideoEvent();
    } else if (type == "add") {
        coinEarnSpeedUpTimeCount += static_cast<float>(value);
    }
    // Taken from the base gap and not the current one, so a second speed-up adds time without
    // multiplying the pace.
    data.ChangeCoinEarnGap(data.CoinEarnGapBase() / kSpeedUpRate);
    SaveSpeedUpTime();
    if (type == "video" || type == "add") UIManager::ShowToast("CoinEarnSpeedUp");
}

void GameControl::InitOffline(std::int64_t gap) {
    const DataManager& data = *DataManager::Instance();
    // Exactly 120 seconds still count, and so does level 50; shorter absences are not added up.
    if (gap < kOfflineLeastSeconds || data.SceneLevel() > kLastLevelWithOfflineReward) return;
    GameTime::Instance()->AddAwayTime(gap);
    OfferOffline();
}

// Over a fight the offer would hide the heroes' panels, so it waits until the board is back.
void GameControl::OfferOffline() {
    const std::int64_t away = GameTime::Instance()->AwayTime();
    if (away <= 0 || statu != GameStatu::Wait) return;

    const DataManager& data = *DataManager::Instance();
    // Rounded up to whole coins: 5 coins every 2 seconds count as 3 per second. After 100000
    // seconds away the cap leaves 86400, so the offer is 86400 * 3 * 10 = 2592000 coins.
    const int perSecond = CeilToInt(static_cast<float>(data.AllRoleCoinEarn()) / data.CoinEarnGapBase());
    offlineReward = SaturatingMultiply<std::int64_t>(std::min(away, kOfflineCapSeconds) * perSecond, kOfflineRate);
    UIManager::Instance()->SetOfflineReward(offlineReward, away);
}

bool GameControl::GetOfflineReward(std::int64_t offered, std::int64_t awaySeconds) {
    GameTime& time = *GameTime::Instance();
    // Less time on record than the offer covered means that it has been settled already, so a late
    // video pays nothing. Otherwise the coins and the settlement share one batch.
    if (time.AwayTime() < awaySeconds) return false;
    const DataSave::Batch batch;
    DataManager::Instance()->AddCoin(offered);
    time.SettleAwayTime(awaySeconds);
    return true;
}

void GameControl::GiveUpOfflineReward(std::int64_t awaySeconds) {
    GameTime::Instance()->SettleAwayTime(awaySeconds);
}

void GameControl::SaveSpeedUpTime() const {
    DataManager::Instance()->SetCoinEarnSpeedUpTimeLeft(coinEarnSpeedUpTimeCount);
}

}  // namespace tarvek

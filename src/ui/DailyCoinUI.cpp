/*
 * Pays a coin bounty for a watched video, once in each of two daily periods. A poll turns the hour
 * into a state, and that state decides which claim slot, texts and button face are current. A tap
 * goes through the video to the payment, which marks the slot, stores it and redraws. A change of
 * day clears the older slots and raises the count that doubles the sum. The saved claims are
 * loaded in OnCreate, before OnStart draws them for the first time.
 */
#include "ui/DailyCoinUI.h"

#include <algorithm>

#include "ads/AdsControl.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "data/LanguageConfig.h"
#include "engine/core/Time.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

struct Hours {
    int first;
    int end;
};

// The start hour is included and the end hour left out: 13 is still in the first period, 14 is
// not. A clock hour does not reach 24, so the second period runs to midnight.
constexpr Hours kRewardGetHourLimit[] = {{7, 14}, {17, 24}};
constexpr float kUpdateRewardTypeGap = 5;
constexpr float kToastSeconds = 1.5f;

// The variants of the text Dailycoin_DayString.
enum DayWord { kThisTime, kTomorrow, kTonight };

std::string PeriodLine(DayWord dayWord, int period) {
    const Hours& hours = kRewardGetHourLimit[period];
    return Localized("UI", "Dailycoin_TipsString", LocalizedVariant("UI", "Dailycoin_DayString", dayWord),
                     fmt::format("{}:00~{}:00", hours.first, hours.end));
}

}  // namespace

void DailyCoinUI::Describe(Fields& fields) {
    SideWindow::Describe(fields);
    fields("timeTips", timeTips);
    fields("rewardCoinNumBase", rewardCoinNumBase);
    fields("rewardGetDayLimit", rewardGetDayLimit);
}

void DailyCoinUI::OnCreate() {
    SetUpWindow(Localized("UI", "Dailycoin_Title"), "犒赏三军");
    SetText(*window, "Get_Button/enable/Label", Localized("UI", "Dailycoin_Get"));
    SetText(*window, "Get_Button/disable/Label", Localized("UI", "Dailycoin_DisableGet"));
    SetText(*window, "Get_Button/isget/Label", Localized("UI", "IsGet"));
    BindButton(*window, "Get_Button", this, [this] { AskForReward(); });

    DataSave::Load("DailyCoinGetRecords", rewardGetRecord);
    DataSave::Load("DailyCoinGetDates", rewardGetDates);
    DataSave::Load("DailyCoinRewardGetDay", rewardGetDay, DataSave::AtLeast(0));
    GameTime::Instance()->NextDayEvent.Add(this, &DailyCoinUI::BeginNewDay);
}

// UpdateRewardType redraws just on a change, and a start before 7 finds the state already at its
// initial value, so the first drawing is asked for here.
void DailyCoinUI::OnStart() {
    UpdateRewardType();
    RefreshUI();
}

void DailyCoinUI::OnUpdate() {
    updateRewardTypeTimeCount += Time::Delta();
    if (updateRewardTypeTimeCount <= kUpdateRewardTypeGap) return;
    updateRewardTypeTimeCount = 0;
    UpdateRewardType();
}

void DailyCoinUI::UpdateRewardType() {
    const int hour = GameTime::Instance()->GetDateMessage("Hour");
    int limitsPassed = 0;
    // Counts the limits already reached, which gives the RewardType in order: 6 o'clock passes
    // none, 8 passes one (Morning), 15 two (BeforeEvening) and 18 three (Evening).
    for (const Hours& hours : kRewardGetHourLimit) limitsPassed += (hour >= hours.first) + (hour >= hours.end);

    const auto now = static_cast<RewardType>(limitsPassed);
    if (now == rewardType) return;
    rewardType = now;
    RefreshUI();
}

std::int64_t DailyCoinUI::RewardCoinNum() const {
    // Each step of the shift doubles the base: with 5,000,000 and three earlier days the sum is
    // 40,000,000, and with a limit of ten it stops at 5,120,000,000, which needs the 64 bits.
    return rewardCoinNumBase << std::min(rewardGetDay, rewardGetDayLimit);
}

void DailyCoinUI::RefreshUI() {
    SetText(*window, "Reward/message", "+" + UIManager::ToUINumString(RewardCoinNum(), 0));
    const std::string next = Period() == 0 ? PeriodLine(kTonight, 1) : PeriodLine(kTomorrow, 0);
    SetText(*timeTips[0], "", PeriodLine(kThisTime, Period()));
    SetText(*timeTips[1], "", next + "\n" + Localized("UI", "Dailycoin_TipsWarning"));

    // One of the three button faces is active at a time: enable while a claim is open, disable
    // outside the periods, isget after the claim.
    const bool claimable = IsPeriodOpen() && !rewardGetRecord[Period()];
    window->Get("Get_Button/enable").SetActive(claimable);
    window->Get("Get_Button/disable").SetActive(!IsPeriodOpen());
    window->Get("Get_Button/isget").SetActive(IsPeriodOpen() && !claimable);
    SetText(*window, "BackGround/Tips",
            claimable ? Localized("UI", "Dailycoin_Tips") : Localized("UI", "Dailycoin_WaitTips"));
    ShowNotice(claimable);
}

void DailyCoinUI::AskForReward() {
    if (!IsPeriodOpen()) return UIManager::Toast(Localized("Toast", "DailycoinDisableGet"), kToastSeconds);
    if (rewardGetRecord[Period()]) return UIManager::Toast(Localized("Toast", "DailycoinIsGet"), kToastSeconds);

    // The period may be over before the video is.
    AdsControl::Instance()->WatchVideo("犒赏三军领取", this, [this, period = Period()] {
        if (GetReward(period)) RecordClick("犒赏三军_领取");
    });
}

bool DailyCoinUI::GetReward(int period) {
    if (rewardGetRecord.at(period)) return false;
    const DataSave::Batch batch;
    GrantMoney(MoneyType::Coin, RewardCoinNum());
    rewardGetRecord[period] = true;
    rewardGetDates[period] = GameTime::Instance()->GetDateString();
    SaveRewardGetRecord();
    return true;
}

void DailyCoinUI::SaveRewardGetRecord() {
    DataSave::SetDataCloud("DailyCoinGetRecords", rewardGetRecord);
    DataSave::SetDataCloud("DailyCoinGetDates", rewardGetDates);
    RefreshUI();
}

// Only the claims of earlier days are cleared, and a day with a claim doubles the bounty once.
void DailyCoinUI::BeginNewDay() {
    const DataSave::Batch batch;
    const std::string today = GameTime::Instance()->GetDateString();
    bool claimedBefore = false;
    for (std::size_t period = 0; period < rewardGetRecord.size(); ++period) {
        if (!GameTime::IsLaterDate(today, rewardGetDates[period])) continue;
        // One flag serves both periods, so two claims on one day still add a single day. It has to
        // take in each record before the next line clears it.
        claimedBefore = claimedBefore || rewardGetRecord[period];
        rewardGetRecord[period] = false;
        rewardGetDates[period].clear();
    }
    if (claimedBefore) {
        rewardGetDay = SaturatingAdd(rewardGetDay, 1);
        DataSave::SetDataCloud("DailyCoinRewardGetDay", rewardGetDay);
    }
    // Comes last because it also redraws, and the new sum depends on the raised day count.
    SaveRewardGetRecord();
}

}  // namespace tarvek

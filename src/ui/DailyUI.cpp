/*
 * Hands out one reward card per game day from a cycle of seven. Two saved numbers carry the state:
 * the count of sign-ins, whose remainder by seven picks the card, and the game day of the last
 * one, which tells whether today's card is taken. The Get button, the end of the video and closing
 * the window all lead to GetDailyReward, which pays, moves both numbers on, redraws and saves.
 * OnStart loads the numbers first, since the cards and the automatic opening depend on them.
 */
#include "ui/DailyUI.h"

#include "ads/AdsControl.h"
#include "data/DataSave.h"
#include "data/GameTime.h"
#include "data/LanguageConfig.h"
#include "engine/core/Strings.h"
#include "engine/widgets/TweenComponents.h"
#include "ui/UIManager.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr int kVideoMultiple = 2;

int Today() {
    return GameTime::Instance()->DailyData().day;
}

}  // namespace

std::span<const EnumName> EnumNames(DailyUI::Reward) {
    using enum DailyUI::Reward;
    static constexpr EnumName kNames[] = {
        {Coin, "Coin"}, {Gem, "Gem"}, {Chip, "Chip"}, {ShopToken, "ShopToken"}, {SpeedUpSeconds, "SpeedUpSeconds"}};
    return kNames;
}

void DailyUI::DailyData::Describe(Fields& fields) {
    fields("type", type);
    fields("value", value);
}

void DailyUI::Describe(Fields& fields) {
    SideWindow::Describe(fields);
    fields("dailyMessage", dailyMessage);
    fields("dayItems", dayItems);
    fields("qqJoinTips", qqJoinTips);
}

void DailyUI::OnCreate() {
    SetUpWindow(Localized("UI", "Daily_Title"), "每日");
    SetText(*window, "DoubleGet_Button/Label", Localized("UI", "MultiGet", kVideoMultiple, ""));
    SetText(*window, "Get_Button/Label", Localized("UI", "Get"));
    SetText(*window, "SignedTips", Localized("UI", "Daily_Signed"));
    SetText(*qqJoinTips, "", Localized("UI", "Daily_Note"));

    BindButton(*window, "Get_Button", this, "每日_普通领取", [this] { GetDailyReward(false); });
    BindButton(*window, "DoubleGet_Button", this, [this] {
        AdsControl::Instance()->WatchVideo("每日双倍领取", this, [this] {
            if (GetDailyReward(true)) RecordClick("每日_多倍领取");
        });
    });
    // A day that begins while the game is away offers its card when the player comes back.
    GameTime::Instance()->NextDayEvent.Add(this, [this] { RefreshDailyMessage(!IsSignedToday()); });
}

void DailyUI::OnStart() {
    InitDailyDay();
    CheckDailyDay();
    qqJoinTips->SetActive(LanguageConfig::Instance().Language() == LanguageType::Chinese);
}

void DailyUI::InitDailyDay() {
    DataSave::Load("DailyTime", dailyTime, DataSave::AtLeast(0));
    DataSave::Load("DailyDay", dailyDay, DataSave::AtLeast(0));
    RefreshDailyMessage(!IsSignedToday());
}

void DailyUI::CheckDailyDay() {
    // dailyDay is zero until the first sign-in, so a player who has never signed in does not get
    // the window unasked.
    if (dailyDay > 0 && !IsSignedToday()) WindowDisplay(true);
}

bool DailyUI::IsSignedToday() const {
    return dailyDay == Today();
}

// Takes the card at its single value. If it was claimed earlier the same day, GetDailyReward turns
// this second claim away.
void DailyUI::Close() {
    SideWindow::Close();
    GetDailyReward(false);
}

void DailyUI::RefreshDailyMessage(bool withButton) {
    for (int index = 0; index < kCardCount; ++index) ShowCard(index);
    window->Get("Get_Button").SetActive(withButton);
    window->Get("DoubleGet_Button").SetActive(withButton);
    window->Get("SignedTips").SetActive(!withButton);
    ShowNotice(withButton);
}

void DailyUI::ShowCard(int index) {
    Node& card = *dayItems[index];
    const int type = static_cast<int>(dailyMessage[index].type);
    SetText(card, "name", Localized("UI", "Daily_DayLabel", LocalizedVariant("UI", "Daily_Day", index)));
    // Pictures count from 1, so Coin is Pic1 and SpeedUpSeconds Pic5. The others are not switched
    // off here, which relies on a card keeping its type.
    if (Node* picture = card.Find(fmt::format("Card/Pic{}", type + 1))) picture->SetActive(true);
    const std::string pattern = LocalizedVariant("UI", "Daily_ItemList", type);
    // A speed-up is counted in seconds and shown in minutes, as the reward's popup shows it.
    const std::int64_t value = dailyMessage[index].value;
    const bool speedUp = dailyMessage[index].type == Reward::SpeedUpSeconds;
    SetText(card, "Card/message",
            ReplaceAll(pattern, "$", speedUp ? UIManager::ToUINumString(value / 60, 1) : std::to_string(value)));

    // A finished week stays ticked off until the next day.
    const int next = dailyTime % kCardCount;
    // After seven sign-ins the remainder is 0 and index < next ticks nothing, so this flag ticks
    // all seven. After nine, next is 2: the first two cards are ticked and the third is the next
    // to take.
    const bool weekFinished = IsSignedToday() && next == 0 && dailyTime > 0;
    card.Get("Background/GetFlag").SetActive(index < next || weekFinished);

    const bool onOffer = !IsSignedToday() && index == next;
    card.Get("Glow").SetActive(onOffer);
    // Reset before it is switched off, so that a card no longer on offer is not left at a scale
    // from the middle of its tween.
    card.Get<ScaleTween>().ResetToBeginning();
    card.Get<ScaleTween>().SetEnabled(onOffer);
}

bool DailyUI::GetDailyReward(bool isDouble) {
    if (IsSignedToday()) return false;
    // The reward and the day it was taken on are stored together, so that a kill cannot pay it twice.
    const DataSave::Batch claim;
    const DailyData& card = dailyMessage[dailyTime % kCardCount];
    const std::int64_t amount = card.value * (isDouble ? kVideoMultiple : 1);
    if (card.type == Reward::SpeedUpSeconds) {
        GrantSpeedUp(amount);
    } else if (card.type >= Reward::Coin && card.type <= Reward::ShopToken) {
        GrantMoney(static_cast<MoneyType>(card.type), amount);
    }
    RefreshDailyDay();
    return true;
}

// Both numbers change before the redraw, which reads them. It has to be called after the payment,
// because the raised count already points to the next card.
void DailyUI::RefreshDailyDay() {
    dailyDay = Today();
    dailyTime = SaturatingAdd(dailyTime, 1);
    RefreshDailyMessage(false);
    DataSave::SetDataCloud("DailyDay", dailyDay);
    DataSave::SetDataCloud("DailyTime", dailyTime);
}

}  // namespace tarvek

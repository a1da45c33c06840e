// What the simulated player does between two fights. Every errand may be cut short by a lesson or a window, so each
// loop has a limit, and whatever is left undone waits for the next level.

#include <algorithm>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "campaign/Commander.h"
#include "campaign/Judgement.h"
#include "data/DataManager.h"
#include "data/HerosConfig.h"
#include "engine/scene/Scene.h"

namespace tarvek {
namespace {

// However rich he is, he wants to see a fight after this many.
constexpr int kMostDeeds = 60;
constexpr int kMostHeroPayments = 12;
constexpr float kCardRevealSeconds = 1.2f;
constexpr float kPatienceSeconds = 45;
// A helper slot may take this part of the spare money.
constexpr int kHelperShare = 2;

constexpr const char* kHeroButton = "UI Root/Menu/Hero_Button";
constexpr const char* kHeroControl = "UI Root/HeroWindow/Window/Button/Control_Button";
constexpr const char* kShopButton = "UI Root/Menu/Shop_Button";

MatrixMaker& Board() {
    return *GameControl::Instance()->matrixMaker;
}

DataManager& Data() {
    return *DataManager::Instance();
}

bool HasRedDot(const std::string& menuButton) {
    return Scene::Get(menuButton + "/notice").IsActive();
}

bool IsFielded(RoleType hero) {
    return Data().GetHeroCardMessage(hero).inGrid;
}

}  // namespace

void Commander::CollectRewards() {
    // The sign-in's card is taken like any offer, or by closing its window.
    if (HasRedDot("UI Root/Menu/Daily_Button") && hand.Tap("UI Root/Menu/Daily_Button")) Settle();
    if (!WatchesVideos()) return;

    if (HasRedDot("UI Root/Menu/DailyCoin_Button") && hand.Tap("UI Root/Menu/DailyCoin_Button")) {
        hand.Watch("UI Root/DailyCoinWindow/Window/Get_Button");
        Settle();
    }
    if (!GameControl::Instance()->coinEarnSpeedUpFlag) hand.Watch("UI Root/Menu/CoinEarnSpeedUp_Button");
}

void Commander::ClaimMissions() {
    if (!HasRedDot("UI Root/Menu/Mission_Button") || !hand.Tap("UI Root/Menu/Mission_Button")) return;
    Node& rows = Scene::Get("UI Root/MissionWindow/Window/List/Rows");
    for (int i = 0; i < rows.ChildCount(); ++i) {
        Node& button = rows.Child(i).Get("Get_Button");
        if (button.Get("Mask").IsActive() || !hand.ScrollAndTap("UI Root/MissionWindow/Window/List", button)) continue;
        hand.Wait(kCardRevealSeconds);
        hand.Tap("UI Root/RewardTipsWindow/Close_Button");
    }
}

void Commander::TendHeroes() {
    for (int payments = 0; payments < kMostHeroPayments; ++payments) {
        const std::optional<RoleType> hero = IsCasual() ? Judgement::FirstHeroToPayFor() : Judgement::HeroToPayFor();
        if (!hero || !SelectHero(*hero)) break;
        if (!hand.Tap("UI Root/HeroWindow/Window/Button/Unlock_Button")) {
            hand.Tap("UI Root/HeroWindow/Window/Button/Upgrade_Button");
        }
    }

    const std::vector<RoleType> wanted = Judgement::HeroesToField();
    for (int index = 0; index < HerosConfig::Instance().TypeNum(); ++index) {
        const RoleType hero = HerosConfig::GetRoleTypeByHeroIndex(index);
        if (IsFielded(hero) && std::ranges::count(wanted, hero) == 0 && SelectHero(hero)) hand.Tap(kHeroControl);
    }
    for (const RoleType hero : wanted) {
        if (IsFielded(hero)) continue;
        if (Board().PlayerGridRemain(true) == 0) {
            Settle();
            hand.DragToClearArea(CellToGiveUp());
        }
        if (SelectHero(hero)) hand.Tap(kHeroControl);
    }
}

// Opens the roster if it is closed.
bool Commander::SelectHero(RoleType hero) {
    Node* cards = Scene::Find("UI Root/HeroWindow/Window/HeroList/UIGrid");
    if (!cards) return false;
    if (!Hand::CanTap("UI Root/HeroWindow/Window/Close_Button") && !hand.Tap(kHeroButton)) return false;
    return hand.ScrollAndTap("UI Root/HeroWindow/Window/HeroList", cards->Child(HerosConfig::GetHeroIndexByType(hero)));
}

// Helpers come only for a video, and are kept for a level that has been lost.
void Commander::CallHelpers() {
    const int owned = Data().HelperMatrixCount();
    if (!WatchesVideos() || defeatsInARow == 0 || owned == 0) return;
    if (owned < std::ssize(Data().unlockHelperCondition)) {
        const DataManager::UnlockHelperMessage& slot = Data().unlockHelperCondition[owned];
        if (slot.price * kHelperShare <= Judgement::Spare(slot.priceType)) {
            hand.TapOnField(*Board().gridList_Helper[owned].gridObj);
        }
    }
    if (!Board().helperSet) hand.Watch("UI Root/Menu/CallHelper_Button");
}

void Commander::BuildArmy() {
    for (int deeds = 0; deeds < kMostDeeds && ImproveArmy(); ++deeds) Settle();
}

bool Commander::ImproveArmy() {
    if (GameControl::Instance()->Statu() != GameControl::GameStatu::Wait) return false;
    if (!Recruits()) return Shop();
    if (const std::optional<Int2> merge = IsCasual() ? Judgement::FirstMerge() : Judgement::BestMerge()) {
        hand.DragCell(merge->x, merge->y);
        return true;
    }
    return Shop() || Recruit();
}

bool Commander::Shop() {
    if (IsCasual()) return TakeFreeItem();
    std::optional<int> slot = Judgement::Bargain(Recruits());
    const bool restock = !slot && defeatsInARow > 0 && Data().ShopToken() > 0 && !std::exchange(restocked, true);
    if ((!slot && !restock) || !hand.Tap(kShopButton)) return false;
    if (restock) hand.Tap("UI Root/ShopWindow/Window/Refresh_Button");
    Node& items = Scene::Get("UI Root/ShopWindow/Window/ItemList/UIGrid");
    for (int bought = 0; bought < Data().ShopItemNum(); ++bought) {
        slot = Judgement::Bargain(Recruits());
        if (!slot || !hand.Tap(items.Child(*slot))) break;
    }
    return true;
}

bool Commander::TakeFreeItem() {
    const std::optional<int> slot = Judgement::FreeShopItem();
    if (!slot || !hand.Tap(kShopButton)) return false;
    hand.Tap(Scene::Get("UI Root/ShopWindow/Window/ItemList/UIGrid").Child(*slot));
    return true;
}

bool Commander::Recruit() {
    // A newcomer puts nothing by for a hero.
    const std::int64_t coins = IsCasual() ? Data().Coin() : Judgement::Spare(MoneyType::Coin);
    if (Judgement::CardPrice() > coins) return false;
    if (Board().PlayerGridRemain(true) == 0) {
        const int spare = CellToGiveUp();
        // A finished board has nothing to give up for a card.
        if (Board().gridList_Player[spare].level >= RolesConfig::Instance().MaxLevel() - 1) return false;
        hand.DragToClearArea(spare);
        ++record.cellsCleared;
        Settle();
    }
    if (!hand.Tap("UI Root/Menu/BugCard_Button")) return false;
    hand.Wait(kCardRevealSeconds);
    hand.Tap("UI Root/CardWindow/ShowCardWindow/Mask");
    ++record.cardsBought;
    return true;
}

// After a defeat that has paid for nothing new, he waits for the next card if that is soon enough.
void Commander::WaitForIncome() {
    if (IsCasual() || defeatsInARow == 0 || record.cardsBought > 0 || !Recruits() || Data().AllRoleCoinEarn() == 0) {
        return;
    }
    const std::int64_t lacking = Judgement::CardPrice() + Judgement::Savings(MoneyType::Coin) - Data().Coin();
    // Income comes in whole ticks.
    const std::int64_t ticks = lacking / Data().AllRoleCoinEarn() + 1;
    const float seconds = static_cast<float>(ticks) * Data().CoinEarnGap();
    if (lacking <= 0 || seconds > kPatienceSeconds) return;
    hand.Wait(seconds);
    record.secondsWaited += seconds;
    BuildArmy();
}

void Commander::Arrange() {
    if (KeepsRows()) return;
    for (int left = Board().playerGridActiveNum; left > 0; --left) {
        const std::optional<Int2> exchange = Judgement::BestExchange();
        if (!exchange) return;
        hand.DragCell(exchange->x, exchange->y);
    }
}

int Commander::CellToGiveUp() const {
    return KeepsRows() ? Judgement::WeakestCell() : Judgement::SpareCell();
}

}  // namespace tarvek

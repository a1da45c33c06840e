#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "data/SingletonAllScene.h"

namespace tarvek {

// The player's whole progress and every rule that changes it. Each change is saved at once and announced through an
// event. Nothing may be asked of it before InitData, except the authored fields and the order of the cells.
class DataManager : public SingletonAllScene<DataManager> {
public:
    struct RoleBuyMessage {
        RoleType type = RoleType::Shield;
        int buyTime = 0;
        int unlockLevel = 0;  // the best level reached; 0 while the kind is locked

        void Describe(Fields& fields);
    };

    // The card on offer; also a row of the unlock table, where `level` is a scene level.
    struct RoleCardMessage {
        RoleType type = RoleType::Shield;
        int level = 0;
        int typeIndex = 0;

        void Describe(Fields& fields);
        bool operator==(const RoleCardMessage&) const = default;
    };

    struct HeroCardMessage {
        RoleType type = RoleType::Shield;
        bool isUnlock = false;  // can be obtained
        int level = 0;          // 0 until obtained
        bool inGrid = false;

        void Describe(Fields& fields);
    };

    // The gems for winning a scene level.
    struct RewardMessage {
        int level = 0;
        int reward = 0;

        void Describe(Fields& fields);
    };

    struct UnlockHelperMessage {
        int index = 0;
        MoneyType priceType = MoneyType::Coin;
        std::int64_t price = 0;

        void Describe(Fields& fields);
    };

    static constexpr int kFullPrice = 10;

    struct ShopItemMessage {
        RoleType type = RoleType::None;  // None is a pack of chips
        int level = 0;
        int num = 0;
        MoneyType priceType = MoneyType::Coin;
        std::int64_t price = 0;
        int discount = kFullPrice;  // in tenths of the full price
        bool buyFlag = false;

        void Describe(Fields& fields);
    };

    // Puts a unit on the first free cell; `fullTips` asks for a message when there is none.
    using AddGridRolesDelegate = Delegate<bool(TeamEnum team, RoleType type, int level, bool fullTips)>;
    // `changeType` is "Add", "Recycle" or "Update".
    using ChangeHeroInGridDelegate = Delegate<bool(const std::string& changeType, RoleType type, int level)>;

    // --- Events ---

    Event<> DataInitCompleteEvent;
    Event<std::int64_t, std::int64_t> UICoinUpdateEvent;  // balance, coins a tick
    Event<std::int64_t> UIGemUpdateEvent;
    Event<std::int64_t> UIChipUpdateEvent;
    Event<std::int64_t> UIShopTokenUpdateEvent;
    Event<> SceneLevelUpEvent;
    Event<int> GridOpenLineChangeEvent;  // rows in use
    Event<int> UpdateGridEvent;          // open cells
    Event<int> UnlockGridEvent;          // open cells
    Event<int> UnlockHelperMatrixEvent;  // helper slots owned
    Event<int> UpdateHeroCard;           // hero index
    Event<> UpgradeHeroEvent;
    Event<float> CoinEarnGapChangeEvent;  // seconds a tick
    Event<> UpdateRoleCardNowEvent;       // the card on offer, or its price, has changed
    Event<RoleType> UnlockHeroEvent;
    Event<RoleType, int> UnlockLevelEvent;
    Event<> RefreshShopEvent;
    Event<> UpdateShopItemEvent;
    Event<RoleType> BuyItemSuccessEvent;  // None for chips
    // Every 2 s, with the re-save of the coins, for what is saved along with them.
    Event<> CoinSaveEvent;
    AddGridRolesDelegate AddGridRolesEvent;
    ChangeHeroInGridDelegate ChangeHeroInGridEvent;

    // --- Authored ---

    bool hpDamageDisplay = true;
    Int2 gridSize{5, 5};
    std::vector<RewardMessage> rewardGemMessage;
    // The price of each helper slot; there are no more slots than rows.
    std::vector<UnlockHelperMessage> unlockHelperCondition;
    // The scene level to clear for each soldier kind and hero.
    std::vector<RoleCardMessage> unlockRoleTypeCondition;
    // Each row opens one cell once its kind has reached its level.
    std::vector<MatrixDate> unlockGridCondition;

    // --- Loading (DataManager.cpp, DataManagerLoad.cpp) ---

    // True once the saved state has been loaded.
    bool dataInitFlag = false;

    DataManager();
    void Describe(Fields& fields) override;
    void OnUpdate() override { UpdateEvent(); }

    // At every start of the game scene. Only the first call of a run reads the save.
    void InitData();
    // Drops every listener, before the scene is loaded again.
    void ClearEvent();

    int ScenePlayCount() const { return scenePlayCount; }
    void SetScenePlayCount(int value);

    // --- Money (DataManagerMoney.cpp) ---
    // Without `save` a change is neither saved nor announced. Enough shows the shortage message if `toast` is set;
    // Use refuses without one.

    std::int64_t Money(MoneyType type) const { return balances[static_cast<std::size_t>(type)]; }
    void AddMoney(MoneyType type, std::int64_t amount, bool save = true);
    void SaveMoney(MoneyType type);
    bool EnoughMoney(MoneyType type, std::int64_t amount, bool toast = true) const;
    bool UseMoney(MoneyType type, std::int64_t amount, bool save = true);

    std::int64_t Coin() const { return Money(MoneyType::Coin); }
    void AddCoin(std::int64_t amount, bool save = true) { AddMoney(MoneyType::Coin, amount, save); }
    void SaveCoin() { SaveMoney(MoneyType::Coin); }
    bool EnoughCoin(std::int64_t amount, bool toast = true) const {
        return EnoughMoney(MoneyType::Coin, amount, toast);
    }
    bool UseCoin(std::int64_t amount, bool save = true) { return UseMoney(MoneyType::Coin, amount, save); }

    std::int64_t Gem() const { return Money(MoneyType::Gem); }
    void AddGem(std::int64_t amount, bool save = true) { AddMoney(MoneyType::Gem, amount, save); }
    void SaveGem() { SaveMoney(MoneyType::Gem); }
    bool EnoughGem(std::int64_t amount, bool toast = true) const { return EnoughMoney(MoneyType::Gem, amount, toast); }
    bool UseGem(std::int64_t amount, bool save = true) { return UseMoney(MoneyType::Gem, amount, save); }

    std::int64_t Chip() const { return Money(MoneyType::Chip); }
    void AddChip(std::int64_t amount, bool save = true) { AddMoney(MoneyType::Chip, amount, save); }
    void SaveChip() { SaveMoney(MoneyType::Chip); }
    bool EnoughChip(std::int64_t amount, bool toast = true) const {
        return EnoughMoney(MoneyType::Chip, amount, toast);
    }
    bool UseChip(std::int64_t amount, bool save = true) { return UseMoney(MoneyType::Chip, amount, save); }

    std::int64_t ShopToken() const { return Money(MoneyType::ShopToken); }
    void AddShopToken(std::int64_t amount, bool save = true) { AddMoney(MoneyType::ShopToken, amount, save); }
    void SaveShopToken() { SaveMoney(MoneyType::ShopToken); }
    bool EnoughShopToken(std::int64_t amount, bool toast = true) const {
        return EnoughMoney(MoneyType::ShopToken, amount, toast);
    }
    bool UseShopToken(std::int64_t amount, bool save = true) { return UseMoney(MoneyType::ShopToken, amount, save); }

    // --- The board, its cells and the helper slots (DataManagerBoard.cpp) ---

    int GridOpenNum() const { return gridOpenNum; }
    void SetGridOpenNum(int value);
    int GridOpenAddNum() const { return gridOpenAddNum; }
    void SetGridOpenAddNum(int value);
    int GridOpenNumTotal() const;
    // The rows in use.
    int GridOpenLine() const;
    // The cell ids in the order in which they open.
    std::vector<int> GridPosition() const;
    void AddGridNumImmediate();

    const std::vector<MatrixDate>& MatrixDateList() const { return matrixDateList; }
    void ChangeGridMessage(GridChangeType type, const std::vector<MatrixDate>& value);
    void SaveGridMessage();
    // After every saved change of the board: recounts the income and, after a merge, what it unlocks.
    void ChangeGridCheck(bool mergeFlag, RoleType roleType, int roleLevel);

    int HelperMinLevel() const { return 5; }
    int HelperMatrixCount() const { return helperMatrixCount; }
    void SaveHelperMatrixCount();
    // Buys a slot, or shows why not.
    void UnlockHelperMatrix(int index);
    // The slot is the next for sale, and the player has its price.
    bool CanUnlockHelperMatrix(int index) const;

    // Makes available every kind and hero that clearing `clearedLevel` has earned.
    void CheckUnlockRoleType(int clearedLevel);
    // -1 for a kind that is no hero, or has no row.
    int GetUnlockHeroTypeLevel(RoleType roleType) const;
    std::vector<RoleType> GetUnlockHeroTypeBySceneLevel(int level) const;

    // --- Levels, prices, the card on offer and income (DataManagerEconomy.cpp) ---

    int SceneLevel() const { return sceneLevel; }
    void SceneLevelUp();
    void SceneLevelDown();
    void SaveSceneLevel();
    std::int64_t GetSceneLevelReward(int level) const;
    std::int64_t GetSceneLevelRewardGem(int level) const;
    std::int64_t GetSceneLevelRewardChip(int level) const;

    std::int64_t GetRolePrice(RoleType type, int level) const;
    // Counts a purchase that the caller has been paid for.
    void BuyRole(RoleType type, int level);
    std::int64_t GetUnlockRoleLevelReward(RoleType type, int level) const;
    // The best level reached; 0 while the kind is locked.
    int GetRoleUnlockLevel(RoleType type) const;

    RoleCardMessage RoleCardNow() const { return roleCardNow; }
    void SetRoleCardNow(RoleCardMessage message);
    // Draws a card without putting it on offer.
    RoleCardMessage RandomARoleCard() const;
    void RandomRoleCard() { SetRoleCardNow(RandomARoleCard()); }
    int ReRollCardNeedGem() const { return reRollCardNeedGem; }

    const std::vector<std::int64_t>& UpdateOutCoinList();
    std::int64_t UpdateAllRoleCoinEarn();
    // Coins a tick, by cell id and in all.
    const std::vector<std::int64_t>& OutCoinList() const { return outCoinList; }
    std::int64_t AllRoleCoinEarn() const { return allRoleCoinEarn; }
    std::int64_t GetRoleCoinEarn(RoleType type, int level) const;

    float CoinEarnGapBase() const { return coinEarnGapBase; }
    float CoinEarnGap() const { return coinEarnGap; }
    void ChangeCoinEarnGap(float gap);
    float CoinEarnSpeedUpTimeLeft() const { return coinEarnSpeedUpTimeLeft; }
    void SetCoinEarnSpeedUpTimeLeft(float seconds);

    // --- Hero cards (DataManagerHeroes.cpp) ---

    HeroCardMessage GetHeroCardMessage(RoleType type) const;
    void UnlockHero(RoleType herotype);
    // `type` is "set" or "add".
    void ChangeHeroLevel(std::string_view type, RoleType herotype, int level);
    // Marks the card, after the board has taken the hero or given it back.
    void ChangeHeroInGrid(RoleType herotype, bool inGrid);
    int GetHeroInGridNum() const;
    void SaveHeroCardMessage();

    // --- The shop (DataManagerShop.cpp) ---

    // The shop window's mark for a stock that the player has not seen.
    bool UpdateShopItemNotice = false;

    int ShopItemNum() const { return 6; }
    const std::vector<ShopItemMessage>& ShopItemMessageList() const { return shopItemMessageList; }
    // Seconds to the next stock.
    float ShopRefreshTimeCount() const { return shopRefreshTimeCount; }
    void UpdateShopTime();
    // Reads the wall clock, and draws a new stock unless it is still in `round`.
    void CheckShopRound(int round);
    void UpdateShopItemMessage();
    // Jumps to the next round. The caller takes the payment.
    void RefreshShop();
    void SaveShopMessage();
    bool BuyShopItem(int index);

private:
    static constexpr int kStartingCells = 6;
    // No wall clock is ever in this round, so checking against it always brings a new stock.
    static constexpr int kNoShopRound = std::numeric_limits<int>::max();

    void LoadRoleCards();
    void LoadBoard();
    void LoadMoney();
    void LoadLevels();
    void LoadHeroCards();
    void LoadShop();

    std::int64_t& Balance(MoneyType type) { return balances[static_cast<std::size_t>(type)]; }
    // Shows the shortage message. Only coins and gems buy anything.
    bool CanPay(MoneyType type, std::int64_t price) const;

    int CellCount() const { return gridSize.x * gridSize.y; }
    void CheckUnlockRoleLevel(RoleType type, int level);
    // Six, and one more for each cell-unlock row that the best levels meet.
    int EarnedGridOpenNum() const;
    void CheckUnlockGrid();
    void ReconcileGridOpenNum();

    RoleBuyMessage& BuyRecord(RoleType type) { return roleBuyMessageList.at(static_cast<std::size_t>(type)); }
    void SaveRoleBuyMessage();
    // One of the kinds that have been unlocked.
    const RoleBuyMessage& RandomUnlockedKind() const;

    // Null for a kind that is no hero.
    HeroCardMessage* FindHeroCard(RoleType type);

    ShopItemMessage DrawShopItem(int slot) const;

    Event<> UpdateEvent;

    std::array<std::int64_t, 4> balances{};  // by MoneyType
    int sceneLevel = 1;
    int scenePlayCount = 0;

    int gridOpenNum = kStartingCells;
    int gridOpenAddNum = 0;
    std::vector<int> gridPosition;  // the opening rank of each cell id
    std::vector<MatrixDate> matrixDateList;
    int helperMatrixCount = 0;

    std::vector<RoleBuyMessage> roleBuyMessageList;
    RoleCardMessage roleCardNow;
    int reRollCardNeedGem = 50;
    std::vector<HeroCardMessage> heroCardMessageList;

    float coinEarnGapBase = 5;
    float coinEarnGap = 5;
    float coinEarnSpeedUpTimeLeft = 0;
    std::int64_t allRoleCoinEarn = 0;
    std::vector<std::int64_t> outCoinList;

    std::vector<ShopItemMessage> shopItemMessageList;
    float shopRefreshTimeCount = 0;
    int shopRound = -1;
    float refreshTimeOffset = 0;
};

}  // namespace tarvek

// Reading the save, and making what is damaged in it usable.

#include <algorithm>

#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/HerosConfig.h"
#include "data/MyTools.h"

namespace tarvek {
namespace {

// Sets up starting values, then has DataSave::Load read the saved ones over them, with a rule or a
// repair function for what does not fit. InitData fixes the order: the best levels come first
// because the count of open cells depends on them, and the board comes before the hero cards
// because it decides which heroes are placed. The coin heartbeat and the shop's timer start with
// the first load only; later scene starts keep the state that is in memory.
constexpr std::int64_t kStartingCoins = 500;
constexpr int kStartingUnits = 3;
constexpr float kCoinSaveGap = 2;
// Beyond this a float no longer tells one shop round from the next.
constexpr float kLargestShopOffset = 1e9f;

using BuyRecords = std::vector<DataManager::RoleBuyMessage>;
using HeroCards = std::vector<DataManager::HeroCardMessage>;
using Stock = std::vector<DataManager::ShopItemMessage>;

bool IsSoundSoldier(RoleType type, int level) {
    return RolesConfig::Instance().IsSoldierType(type) && MatrixDate{type, level}.IsSound();
}

void RepairBuyRecords(BuyRecords& records, const BuyRecords& fresh) {
    DataSave::kSameLength(records, fresh);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The position of a record is the number of its type, which BuyRecord relies on, so the
        // saved type is overwritten.
        records[i].type = fresh[i].type;
        DataSave::AtLeast(0)(records[i].buyTime, fresh[i].buyTime);
        // The starting kind can never be locked, or there would be no card to draw.
        DataSave::Within(fresh[i].unlockLevel, RolesConfig::Instance().MaxLevel())(records[i].unlockLevel,
                                                                                   fresh[i].unlockLevel);
    }
}

void RepairBoard(std::vector<MatrixDate>& cells, const std::vector<MatrixDate>& fresh) {
    DataSave::kSameLength(cells, fresh);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Falls back to the starting content of that cell: a level 1 Shield on the first three
        // ranks, nothing elsewhere.
        if (!cells[i].IsSound()) cells[i] = fresh[i];
        if (cells[i].type == RoleType::None) cells[i].level = 0;
        // Other methods index the board by id, so each id is set to its position.
        cells[i].id = fresh[i].id;
    }
}

// A longer list keeps its extra cards: they may belong to a later version's heroes.
void RepairHeroCards(HeroCards& cards, const HeroCards& fresh) {
    if (cards.size() < fresh.size()) DataSave::kSameLength(cards, fresh);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i < fresh.size()) cards[i].type = fresh[i].type;
        DataSave::Within(0, HerosConfig::Instance().MaxLevel())(cards[i].level, 0);
    }
}

bool IsSoundItem(const DataManager::ShopItemMessage& item) {
    return (item.type == RoleType::None || IsSoundSoldier(item.type, item.level)) && item.num >= 1 &&
           (item.priceType == MoneyType::Coin || item.priceType == MoneyType::Gem) && item.price >= 0 &&
           item.discount >= 1 && item.discount <= DataManager::kFullPrice;
}

}  // namespace

void DataManager::InitData() {
    if (!dataInitFlag) {
        LoadRoleCards();
        LoadBoard();
        LoadMoney();
        LoadLevels();
        LoadHeroCards();
        LoadShop();
    }
    // From here on it runs at every scene start, so the speed-up time is read again from the save.
    DataSave::Load("CoinEarnSpeedUpTimeLeft", coinEarnSpeedUpTimeLeft, DataSave::AtLeast(0.0f));
    ChangeCoinEarnGap(coinEarnGapBase);
    DataInitCompleteEvent();
    // Set after the event, so listeners can tell the first start, when it is still false, from
    // later ones.
    dataInitFlag = true;
}

void DataManager::LoadRoleCards() {
    roleBuyMessageList.clear();
    for (int kind = 0; kind < RolesConfig::Instance().TypeNum(); ++kind) {
        roleBuyMessageList.push_back({static_cast<RoleType>(kind), 0, kind == 0 ? 1 : 0});
    }
    DataSave::Load("RoleBuyMessage", roleBuyMessageList, RepairBuyRecords);

    roleCardNow = {};
    DataSave::Load("RoleCard", roleCardNow, [](RoleCardMessage& card, const RoleCardMessage& none) {
        if (!IsSoundSoldier(card.type, card.level)) card = none;
    });
    // The default card, with level 0, stands for one that was not saved or not sound. The draw
    // needs the purchase records, so they are loaded above.
    if (roleCardNow == RoleCardMessage{}) RandomRoleCard();
}

void DataManager::LoadBoard() {
    matrixDateList.clear();
    for (int id = 0; id < CellCount(); ++id) {
        const bool manned = gridPosition.at(id) < kStartingUnits;
        matrixDateList.push_back(manned ? MatrixDate{RoleType::Shield, 1, id} : MatrixDate{RoleType::None, 0, id});
    }
    DataSave::GetDataCloud<int>(
        "GridOpenNum", [this](int stored) { SetGridOpenNum(stored); }, gridOpenNum, {},
        DataSave::Within(kStartingCells, CellCount()));
    DataSave::Load("GridOpenAddNum", gridOpenAddNum, DataSave::AtLeast(0));
    DataSave::Load("GridMessage", matrixDateList, RepairBoard);
    // Needs the best levels, the bonus cells and the repaired board, so it comes after all three
    // have been loaded.
    ReconcileGridOpenNum();
    DataSave::Load("HelperMatrix", helperMatrixCount,
                   DataSave::Within(0, static_cast<int>(unlockHelperCondition.size())));
    outCoinList.assign(matrixDateList.size(), 0);
}

void DataManager::LoadMoney() {
    Balance(MoneyType::Coin) = kStartingCoins;
    // The names of the enumerators are the save keys, so renaming one would leave its saved
    // balance unread.
    for (const EnumName& money : EnumNames(MoneyType{})) {
        DataSave::Load(money.name, Balance(static_cast<MoneyType>(money.value)), DataSave::AtLeast(0));
    }
    // Income is added without saving, up to twenty times a second.
    MyTools::HeartBeat(
        this,
        [this] {
            const DataSave::Batch batch;
            SaveCoin();
            CoinSaveEvent();
        },
        kCoinSaveGap);
}

void DataManager::LoadLevels() {
    DataSave::Load("SceneLevel", sceneLevel, DataSave::AtLeast(0));
    DataSave::Load("ScenePlayCount", scenePlayCount, DataSave::Within(0, std::numeric_limits<int>::max() - 1));
}

void DataManager::LoadHeroCards() {
    heroCardMessageList.clear();
    for (int index = 0; index < HerosConfig::Instance().TypeNum(); ++index) {
        heroCardMessageList.push_back({HerosConfig::GetRoleTypeByHeroIndex(index)});
    }
    DataSave::Load("HerosCardMessage", heroCardMessageList, RepairHeroCards);

    // The board has the last word: a hero marked as on it, but lost from it, could never be placed again.
    for (HeroCardMessage& card : heroCardMessageList) {
        // Overwrites the saved mark in both directions, so a hero found on the board is marked
        // even if the save says otherwise.
        card.inGrid =
            HerosConfig::IsHeroType(card.type) && std::ranges::count(matrixDateList, card.type, &MatrixDate::type) > 0;
    }
}

void DataManager::LoadShop() {
    if (DataSave::Exists("ShopItemMessages")) {
        DataSave::Load("ShopItemMessages", shopItemMessageList, [this](Stock& stock, const Stock&) {
            // Slots added here have num 0, so they fail the check below and are drawn anew; sound
            // slots keep their buyFlag.
            stock.resize(ShopItemNum());
            for (int slot = 0; slot < ShopItemNum(); ++slot) {
                if (!IsSoundItem(stock[slot])) stock[slot] = DrawShopItem(slot);
            }
        });
    }
    DataSave::Load("ShopRefreshTimeOffset", refreshTimeOffset, DataSave::Within(0.0f, kLargestShopOffset));
    DataSave::Load("ShopRound", shopRound);
    // An empty stock means that none was saved, and kNoShopRound then forces a draw; otherwise the
    // stock stays as long as its saved round is still running.
    CheckShopRound(shopItemMessageList.empty() ? kNoShopRound : shopRound);
    UpdateEvent.Add(this, &DataManager::UpdateShopTime);
}

}  // namespace tarvek

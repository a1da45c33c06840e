/*
 * Makes the simulated player's choices: which cells to merge, exchange or give up, which heroes to
 * field or pay for, and what to buy. Each function reads the board and the saved data afresh and
 * only returns an answer, which the Commander then carries out with the hand. Most soldier choices
 * start from OpenCells, whose front-to-back order settles ties, while purchases go through Spare,
 * which holds back the money that Savings sets aside for a hero. An empty optional means that
 * nothing is worth doing.
 */
#include "campaign/Judgement.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "ui/HeroSheet.h"

namespace tarvek::Judgement {
namespace {

constexpr int kCellsPerHero = 10;
// No card is ever this many levels below its kind's best.
constexpr int kBelowEveryCard = 6;
// A hero who costs more than this many victories is not saved for.
constexpr int kVictoriesWorthSaving = 3;
// The most that a hero's level may take of the spare coins.
constexpr double kUpgradeShare = 0.5;

MatrixMaker& Board() {
    return *GameControl::Instance()->matrixMaker;
}

DataManager& Data() {
    return *DataManager::Instance();
}

// From the front row to the back, and within a row from the middle outward.
std::vector<const GridMessage*> OpenCells() {
    // The pointers lead into the board's own list, so they serve for one decision and are not
    // kept.
    std::vector<const GridMessage*> cells;
    cells.reserve(Board().playerGridActiveNum);
    for (int rank = 0; rank < Board().playerGridActiveNum; ++rank) {
        cells.push_back(&Board().gridList_Player[Board().playerGridPosition[rank]]);
    }
    const int width = Board().size.x;
    // With a width of 5, cells 10 to 14 form one row: 12 comes first, then 11 and 13, then 10 and
    // 14. The sort is stable, so cells equally far from the middle keep their order in
    // playerGridPosition.
    std::ranges::stable_sort(cells, {}, [width](const GridMessage* cell) {
        return std::pair(cell->id / width, std::abs(cell->id % width - width / 2));
    });
    return cells;
}

bool IsSoldier(const GridMessage& cell) {
    return RolesConfig::Instance().IsSoldierType(cell.type);
}

// How far back a cell's content belongs.
int Depth(const GridMessage& cell) {
    // Empty cells count as deepest, so BestExchange brings any unit behind a gap forward.
    if (cell.IsEmpty()) return 3;
    // A negative index means a plain soldier. A hero is judged by the kind his configuration
    // names.
    const int hero = HerosConfig::GetHeroIndexByType(cell.type);
    const RoleType kind = hero < 0 ? cell.type : HerosConfig::Instance().GetHeroConfig(hero, 1).type;
    if (kind == RoleType::Archer || kind == RoleType::Staff) return 2;
    return cell.type == RoleType::Shield ? 0 : 1;
}

std::vector<HeroSheet> Heroes() {
    std::vector<HeroSheet> heroes;
    heroes.reserve(HerosConfig::Instance().TypeNum());
    for (int index = 0; index < HerosConfig::Instance().TypeNum(); ++index) heroes.emplace_back(index);
    return heroes;
}

float Strength(RoleType hero) {
    const HeroData stats = HerosConfig::Instance().GetHeroConfig(HerosConfig::GetHeroIndexByType(hero),
                                                                 Data().GetHeroCardMessage(hero).level);
    // Shooters trade hit points for reach.
    return static_cast<float>(stats.hp * stats.attack) / stats.attackGap * std::sqrt(stats.attackDistance);
}

// Kept in the order of the hero index. HeroToPayFor relies on it when it takes the last one as the
// newest.
std::vector<RoleType> OwnedHeroes() {
    std::vector<RoleType> owned;
    for (const HeroSheet& hero : Heroes()) {
        if (hero.IsOwned()) owned.push_back(hero.card.type);
    }
    return owned;
}

bool IsOnBoard(RoleType type, int level) {
    return std::ranges::any_of(Board().gridList_Player,
                               [&](const GridMessage& cell) { return cell.type == type && cell.level == level; });
}

}  // namespace

std::optional<Int2> BestMerge() {
    std::optional<Int2> best;
    // Starting at the highest level rules out targets that have already reached it. Only a
    // strictly lower target replaces the choice, so among equals the one nearest the front wins.
    int lowest = RolesConfig::Instance().MaxLevel();
    const auto cells = OpenCells();
    for (const GridMessage* target : cells) {
        for (const GridMessage* source : cells) {
            if (target->level >= lowest || !target->CheckMerge(*source)) continue;
            lowest = target->level;
            // The source is dragged onto the target, in that order.
            best = Int2{source->id, target->id};
        }
    }
    return best;
}

std::optional<Int2> FirstMerge() {
    const auto& cells = Board().gridList_Player;
    for (int first = 0; first < std::ssize(cells); ++first) {
        for (int second = first + 1; second < std::ssize(cells); ++second) {
            if (cells[first].CheckMerge(cells[second])) return Int2{second, first};
        }
    }
    return std::nullopt;
}

int SpareCell() {
    auto cells = OpenCells();
    std::erase_if(cells, [](const GridMessage* cell) { return !IsSoldier(*cell); });
    // The smallest tuple is given up first, and false sorts before true. If a kind's best is 10, a
    // cell of level 3 goes first, being 7 below and past merging with new cards; then level 5; and
    // level 9 last, as it is within 2 of the best. At equal levels, the cell further below its
    // kind's best goes.
    const auto worth = [](const GridMessage* cell) {
        const int belowBest = Data().GetRoleUnlockLevel(cell->type) - cell->level;
        const bool canStillMerge = belowBest < kBelowEveryCard;
        // A young kind's small cells are the way to its first new cells.
        return std::tuple(canStillMerge, belowBest < 2, cell->level, -belowBest);
    };
    // The board must hold at least one soldier, because the minimum of an empty range is
    // undefined. The same goes for WeakestCell.
    return std::ranges::min(cells, {}, worth)->id;
}

int WeakestCell() {
    auto cells = OpenCells();
    std::erase_if(cells, [](const GridMessage* cell) { return !IsSoldier(*cell); });
    // Ranked by power alone, whatever may still merge. Among equals the first in OpenCells order
    // goes.
    return std::ranges::min(cells, {},
                            [](const GridMessage* cell) {
                                return RolesConfig::Instance().GetRolePower(cell->type, cell->level, false);
                            })
        ->id;
}

std::optional<Int2> BestExchange() {
    const auto cells = OpenCells();
    const int width = Board().size.x;
    for (const GridMessage* front : cells) {
        const GridMessage* best = front;
        for (const GridMessage* back : cells) {
            const bool isBehind = back->id / width > front->id / width;
            // Only rows further back are searched, so units are not shuffled within a row. With an
            // archer in front and a shield and a plain fighter behind, the shield (0) beats the
            // fighter (1). Equal depths replace the choice, so the rearmost of them is taken.
            if (isBehind && Depth(*back) < Depth(*front) && Depth(*back) <= Depth(*best)) best = back;
        }
        if (best != front) return Int2{best->id, front->id};
    }
    return std::nullopt;
}

std::vector<RoleType> HeroesToField() {
    std::vector<RoleType> heroes = OwnedHeroes();
    std::ranges::stable_sort(heroes, std::greater{}, Strength);
    // Rounds up: 25 open cells give 3 places, 30 also give 3, and 31 give 4.
    const std::size_t places = (Data().GridOpenNumTotal() + kCellsPerHero - 1) / kCellsPerHero;
    heroes.resize(std::min(heroes.size(), places));
    return heroes;
}

std::optional<RoleType> HeroToPayFor() {
    // A new hero comes before any training and is measured against all the money, not the spare
    // part, since the savings were meant for him.
    for (const HeroSheet& hero : Heroes()) {
        if (hero.levelType == HeroLevelType::Available && hero.IsAffordable()) return hero.card.type;
    }
    // The newest hero is trained beside those in the field, so that he can take a place among them.
    std::vector<RoleType> pupils = HeroesToField();
    // He may be in the list already. The second entry does no harm, as the first one that fits is
    // returned.
    if (!pupils.empty()) pupils.push_back(OwnedHeroes().back());
    std::ranges::stable_sort(pupils, {}, [](RoleType hero) { return Data().GetHeroCardMessage(hero).level; });
    for (const RoleType type : pupils) {
        const HeroSheet hero(HerosConfig::GetHeroIndexByType(type));
        // With 1000 spare coins, a level may cost up to 500. The lowest level is tried first,
        // which keeps the heroes close together.
        const double budget = kUpgradeShare * static_cast<double>(Spare(MoneyType::Coin));
        if (hero.HasChipsToUpgrade() && static_cast<double>(hero.cost.amount) <= budget) return type;
    }
    return std::nullopt;
}

std::optional<RoleType> FirstHeroToPayFor() {
    const std::vector<HeroSheet> heroes = Heroes();
    for (const HeroSheet& hero : heroes) {
        if (hero.levelType == HeroLevelType::Available && hero.IsAffordable()) return hero.card.type;
    }
    // Unlike HeroToPayFor, no budget applies here, and the heroes are tried in index order rather
    // than by level.
    for (const HeroSheet& hero : heroes) {
        if (hero.IsOwned() && hero.IsAffordable()) return hero.card.type;
    }
    return std::nullopt;
}

std::int64_t Savings(MoneyType money) {
    for (const HeroSheet& hero : Heroes()) {
        if (hero.levelType != HeroLevelType::Available || hero.cost.money != money) continue;
        // Only the first hero that fits is saved for, not the sum of several. With a reward of 200
        // the limit is 600, so one at 700 is passed over and a later one at 500 is returned.
        if (hero.cost.amount <= kVictoriesWorthSaving * GameControl::Instance()->levelReward) return hero.cost.amount;
    }
    return 0;
}

std::int64_t Spare(MoneyType money) {
    // With 1200 in hand and 500 saved, 700 may be spent; with 400 in hand the answer is 0 rather
    // than a debt.
    return std::max<std::int64_t>(Data().Money(money) - Savings(money), 0);
}

std::optional<int> Bargain(bool wantUnits) {
    const auto& stock = Data().ShopItemMessageList();
    // A unit needs a free cell to land in, while chips do not, so a full board rules out only the
    // units.
    const bool hasRoom = Board().PlayerGridRemain(true) > 0;
    for (int slot = 0; slot < std::ssize(stock); ++slot) {
        const DataManager::ShopItemMessage& item = stock[slot];
        if (item.buyFlag || item.price > Spare(item.priceType)) continue;
        if (item.type == RoleType::None) {
            // Chips are bought only with gems that are plentiful.
            if (item.price * 3 <= Spare(item.priceType)) return slot;
        } else if (wantUnits && hasRoom) {
            // A unit sold for coins is always welcome. For other money, it must match the type and
            // level of one on the board.
            if (item.priceType == MoneyType::Coin || IsOnBoard(item.type, item.level)) return slot;
        }
    }
    return std::nullopt;
}

std::int64_t CardPrice() {
    return Data().GetRolePrice(Data().RoleCardNow().type, Data().RoleCardNow().level);
}

std::optional<int> FreeShopItem() {
    const auto& stock = Data().ShopItemMessageList();
    for (int slot = 0; slot < std::ssize(stock); ++slot) {
        const DataManager::ShopItemMessage& item = stock[slot];
        // Free means a price of exactly 0, so neither the savings nor the money in hand matters
        // here.
        if (item.buyFlag || item.price != 0) continue;
        if (item.type == RoleType::None || Board().PlayerGridRemain(true) > 0) return slot;
    }
    return std::nullopt;
}

}  // namespace tarvek::Judgement

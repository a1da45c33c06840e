#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/Types.h"

// What a sensible player makes of the board, the heroes and the shop. Nothing here acts.
namespace tarvek::Judgement {

// Two cells that can merge, the lowest first; x is to be dragged onto y.
std::optional<Int2> BestMerge();
// The first two equal cells in reading order, front row first, as a player finds them who does not weigh which pair
// is worth most; the later one is to be dragged onto the earlier.
std::optional<Int2> FirstMerge();
// The soldier cell that would be missed least.
int SpareCell();
// The soldier cell of the least power, as a player sees it who does not weigh what a cell will become.
int WeakestCell();
// An exchange that brings shields forward and shooters back; nothing when the army stands in order.
std::optional<Int2> BestExchange();

// The heroes who should be on the board: the strongest, as many as are allowed.
std::vector<RoleType> HeroesToField();
// A hero who can be obtained now, or else one whose next level is worth its price.
std::optional<RoleType> HeroToPayFor();
// The first hero in the roster who can be obtained now, or else the first who can be raised: a player who neither
// saves nor chooses.
std::optional<RoleType> FirstHeroToPayFor();
// What is put by for a hero who is on offer.
std::int64_t Savings(MoneyType money);
// The balance, less the savings.
std::int64_t Spare(MoneyType money);

// A slot of the shop that is worth buying now. Units are considered only if `wantUnits` is set.
std::optional<int> Bargain(bool wantUnits);
std::int64_t CardPrice();
// The shop's free item, if it is still to be had and there is room for it.
std::optional<int> FreeShopItem();

}  // namespace tarvek::Judgement

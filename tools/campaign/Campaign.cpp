#include "campaign/Campaign.h"

#include "data/DataManager.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

constexpr double kSittingSeconds = 45 * 60;
constexpr double kDaySeconds = 24 * 3600;
constexpr std::size_t kMostTries = 15;
// The player who never rearranges his rows was seen to try a level 31 times before he gave up; a newcomer is as
// stubborn.
constexpr std::size_t kMostTriesWithoutRearranging = 40;

}  // namespace

Campaign::Campaign(const Options& options, SimulatedClock& clock, PlayStyle style)
    : options(options), clock(clock), style(style) {
    Start();
}

LevelRecord Campaign::PlayLevel() {
    LevelRecord record{.level = DataManager::Instance()->SceneLevel()};
    const bool keepsRows = style == PlayStyle::NeverRearranges || style == PlayStyle::Casual;
    const std::size_t mostTries = keepsRows ? kMostTriesWithoutRearranging : kMostTries;
    while (record.fights.empty() || (!record.Won() && record.fights.size() < mostTries)) {
        if (style == PlayStyle::Videos && SecondsToday() > kSittingSeconds) ComeBackTomorrow();
        const FightRecord fight = commander->PlayUntilFought();
        if (fight.level == record.level) record.fights.push_back(fight);
        // Hours of frame times would only fill the memory.
        player->TakeStats();
    }

    const DataManager& data = *DataManager::Instance();
    record.day = day;
    record.secondsPlayed = secondsOnEarlierDays + SecondsToday();
    record.tutorialFinished = TutorialControl::Instance()->IsFinished();
    record.coins = data.Coin();
    record.gems = data.Gem();
    record.chips = data.Chip();
    record.coinsPerTick = data.AllRoleCoinEarn();
    record.cardPrice = data.GetRolePrice(data.RoleCardNow().type, data.RoleCardNow().level);
    return record;
}

void Campaign::Start(int defeatsInARow) {
    sittingStart = clock.UnixMicroseconds();
    player = std::make_unique<Player>(options, clock);
    commander = std::make_unique<Commander>(*player, style, defeatsInARow);
}

void Campaign::ComeBackTomorrow() {
    const double played = SecondsToday();
    // He comes back knowing that he lost the level he left, and calls his helpers at once.
    const int defeatsInARow = commander->DefeatsInARow();
    commander.reset();
    player.reset();
    secondsOnEarlierDays += played;
    clock.Advance(kDaySeconds - played);
    ++day;
    // Or every day would be dealt the same cards.
    if (options.seed) *options.seed += 1000;
    Start(defeatsInARow);
}

double Campaign::SecondsToday() const {
    return static_cast<double>(clock.UnixMicroseconds() - sittingStart) / 1e6;
}

}  // namespace tarvek

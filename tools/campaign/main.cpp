// Lets a simulated player loose on the campaign, and prints a line for each level. docs/balance.md explains them.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "campaign/Campaign.h"
#include "data/HerosConfig.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"

namespace tarvek {
namespace {

// Inside the evening period of the bounty.
constexpr const char* kFirstEvening = "2026-01-05T19:00:00";

// The names serve twice: the check on --style accepts only these keys, and main looks the chosen
// one up with at(), which therefore finds it. The default in main has to be one of them too.
const std::map<std::string, PlayStyle> kStyles = {{"no-videos", PlayStyle::NoVideos},
                                                  {"videos", PlayStyle::Videos},
                                                  {"never-recruits", PlayStyle::NeverRecruits},
                                                  {"never-rearranges", PlayStyle::NeverRearranges},
                                                  {"casual", PlayStyle::Casual}};

// In the notation of the formation tables.
std::string ArmyText(std::vector<MatrixDate> army) {
    // By type, and within a type the highest level first, since the level is negated: levels 1, 3
    // and 2 of one type come out as 3, 2, 1.
    std::ranges::sort(army, {}, [](const MatrixDate& cell) { return std::pair(cell.type, -cell.level); });
    std::vector<std::string> cells;
    for (const MatrixDate& cell : army) {
        // A negative index marks a soldier, who is shown by the first two characters of the type's
        // name and the level. Heroes count from one in the text: index 0 at level 3 gives H1:3.
        const int hero = HerosConfig::GetHeroIndexByType(cell.type);
        cells.push_back(hero < 0 ? fmt::format("{:.2}{}", NameOf(cell.type), cell.level)
                                 : fmt::format("H{}:{}", hero + 1, cell.level));
    }
    return fmt::format("{}", fmt::join(cells, ","));
}

// The heading and the rows go through this one format, so the columns line up. The widths carry no
// type because the heading passes text where a row passes numbers. A new column needs a place in
// the format, in the heading in Play and in PrintLevel.
template <class... Columns>
void PrintLine(const Columns&... columns) {
    fmt::print(
        "{:>5} {:>3} {:>7} {:>8} {:>5} {:>3} {:>5} {:>7} {:>6} {:>6} {:>6} {:>6} {:>10} {:>8} {:>10} {:>4} {:>5}  "
        "{:<14} {:<8} {}\n",
        columns...);
    // Without this, a line could sit in the buffer until much later when the output goes to a pipe
    // or a file.
    std::fflush(stdout);
}

// The defeat tips of a run, in the order in which they were first shown.
using Tips = std::vector<std::string>;

// Cards, cleared cells and waiting are summed over all tries at the level, while the powers and
// the army are those of the last try. The record must hold at least one fight, because back() is
// taken without a check.
void PrintLevel(const LevelRecord& record, Tips& tips) {
    int cards = 0, cleared = 0;
    float waited = 0;
    std::vector<std::string> waves;
    std::vector<std::size_t> tipNumbers;
    for (const FightRecord& fight : record.fights) {
        cards += fight.cardsBought;
        cleared += fight.cellsCleared;
        waited += fight.secondsWaited;
        // Waves are joined by plus signs and tries by commas: a try with waves of 12.4 and 8.6
        // seconds gives 12+9.
        waves.push_back(fmt::format("{:.0f}", fmt::join(fight.waveSeconds, "+")));
        if (fight.won) continue;
        auto tip = std::ranges::find(tips, fight.defeatTip);
        // A new tip goes to the end, so numbers already printed stay valid. The insertion may move
        // the vector's storage, hence the iterator is taken afresh from its result.
        if (tip == tips.end()) tip = tips.insert(tip, fight.defeatTip);
        tipNumbers.push_back(tip - tips.begin() + 1);
    }
    const FightRecord& last = record.fights.back();
    PrintLine(record.level, record.day, fmt::format("{:.1f}", record.secondsPlayed / 60),
              record.tutorialFinished ? "done" : "on", record.fights.size(), last.won ? "yes" : "no", cards, cleared,
              RoundToInt(waited), last.playerPower, last.enemyPower, last.powerLeft, record.coins, record.coinsPerTick,
              record.cardPrice, record.gems, record.chips, fmt::format("{}", fmt::join(waves, ",")),
              tipNumbers.empty() ? "-" : fmt::format("{}", fmt::join(tipNumbers, ",")), ArmyText(last.army));
}

void Play(const Options& options, PlayStyle style, int lastLevel) {
    Log::Redirect([](Log::Level, std::string_view) {});
    SimulatedClock clock = SimulatedClock::AtLocalTime(kFirstEvening);
    Campaign campaign(options, clock, style);
    PrintLine("level", "day", "minutes", "tutorial", "tries", "won", "cards", "cleared", "waited", "power", "enemy",
              "left", "coins", "income", "card", "gems", "chips", "waves", "tips", "army");
    Tips tips;
    for (bool goOn = true; goOn;) {
        const LevelRecord record = campaign.PlayLevel();
        PrintLevel(record, tips);
        // Checked after the row is printed, so the level at which a fault arose is still seen. The
        // first fault ends the run, and the list of tips is then not printed.
        for (const std::string& fault : Diagnostics::Current().faults) throw std::runtime_error(fault);
        // A lost level ends the run as well. With a last level of 25, a win at 24 goes on and a
        // win at 25 stops; one level is played whatever the limit.
        goOn = record.Won() && record.level < lastLevel;
    }
    fmt::print("\n");
    for (std::size_t i = 0; i < tips.size(); ++i) {
        std::string tip = tips[i];
        std::ranges::replace(tip, '\n', ' ');
        fmt::print("tip {}: {}\n", i + 1, tip);
    }
}

}  // namespace
}  // namespace tarvek

int main(int argc, char** argv) {
    tarvek::Options options{.chinese = false};
    std::string style = "no-videos";
    std::uint64_t seed = 1;
    int lastLevel = 25;

    CLI::App app("Plays the campaign by taps and drags, and prints a line for each level.");
    // Has to come before the options are added, as each takes over these defaults when it is
    // created. It makes the help text show the initial values above.
    app.option_defaults()->always_capture_default();
    app.add_option("--data-dir", options.dataDir, "Where the save lives; an empty folder starts a new game")
        ->required();
    app.add_option("--style", style, "How to play")->check(CLI::IsMember(tarvek::kStyles));
    app.add_option("--seed", seed, "Seeds every random generator");
    app.add_option("--last-level", lastLevel, "Stop when this level is won");
    CLI11_PARSE(app, argc, argv);

    options.seed = seed;
    return tarvek::RunProgram(argv[0], [&] { tarvek::Play(options, tarvek::kStyles.at(style), lastLevel); });
}

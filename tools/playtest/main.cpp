#include <iostream>
#include <string>

#include "app/Application.h"
#include "playtest/Commands.h"
#include "playtest/KillSwitch.h"
#include "playtest/Player.h"

namespace tarvek {
namespace {

void Drive(Options options) {
    // Checks read the driver's log from standard error, the whole of it, as well as from the data folder.
    options.verbose = true;
    KillSwitch::Install();
    const std::int64_t realNow = SystemClock().UnixMicroseconds();
    if (!options.seed) options.seed = realNow;
    SimulatedClock clock =
        options.now.empty() ? SimulatedClock(realNow / 1'000'000) : SimulatedClock::AtLocalTime(options.now.c_str());

    Player player(options, clock);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << RunCommand(player, line) << std::endl;
        if (IsQuitCommand(line)) break;
    }
    if (const std::string lost = player.Quit(); !lost.empty()) throw StorageError(lost);
}

}  // namespace
}  // namespace tarvek

int main(int argc, char** argv) {
    tarvek::Options options;
    if (const auto exitCode = ParseOptions(tarvek::Program::Playtest, argc, argv, options)) return *exitCode;
    return tarvek::RunProgram(argv[0], [&] { tarvek::Drive(options); });
}

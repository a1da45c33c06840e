#pragma once

#include <string>
#include <string_view>

namespace tarvek {

class Player;

// Carries out one line of the playtest driver's language, described in docs/playtest.md, and answers one line of JSON.
// A refused command changes nothing, and answers with its reason.
std::string RunCommand(Player& player, std::string_view line);

bool IsQuitCommand(std::string_view line);

}  // namespace tarvek

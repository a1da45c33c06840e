#pragma once

#include <string>

#include "data/Types.h"

namespace tarvek {

// What the defeat window advises: the one thing within the player's reach now that would help him most, read from his
// board, his heroes and his coins. It names no soldier kind that he cannot recruit yet. `victor` is the kind of an
// enemy unit left standing, None when none is.
std::string DefeatAdvice(RoleType victor);

}  // namespace tarvek

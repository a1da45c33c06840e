#pragma once

#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Node;

// Shows a node and its components' fields for editing, inside the current ImGui window. What would run the game's own
// code (a menu command, a switch) is handed back, to be done once the window is closed.
std::vector<Action> Inspect(Node& node);

}  // namespace engine

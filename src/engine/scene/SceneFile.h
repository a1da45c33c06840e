#pragma once

#include <string>

#include "engine/core/Assets.h"

namespace engine {

class Node;

// Builds the tree of a scene or template file under an inactive parent; docs/architecture.md describes the format.
// Each file is parsed once a run. Throws a ContentError that names the file and the key, and then leaves nothing
// behind.
Node& BuildFromFile(AssetKind kind, const std::string& path, Node& parent);

}  // namespace engine

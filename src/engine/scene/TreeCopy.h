#pragma once

namespace engine {

class Node;

// Copies nodes, components and declared fields under an inactive parent. References into the tree are turned to
// point into the copy.
Node& CopyTree(const Node& original, Node& parent);

}  // namespace engine

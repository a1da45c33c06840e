#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// What a player could see and reach in the interface right now. Positions are screen pixels from the bottom left.
namespace engine {

class Node;

struct ReachableControl {
    Node* node = nullptr;
    Vec2 at{0};  // a tap here reaches it
};

struct VisibleLabel {
    Node* node = nullptr;
    std::string text;
    Rect rect;
    bool fits = true;  // false when the text overflows its box, or leaves the screen outside a clipping panel
};

// The tap areas with a click listener that a tap would reach and act on, back to front.
std::vector<ReachableControl> ReachableControls();

// The labels with a text that are drawn on the screen, back to front, even where a window covers them.
std::vector<VisibleLabel> VisibleLabels();

// The product of the alphas of the panels and widgets on the node and above it.
float EffectiveAlpha(const Node& node);

bool IsInInterface(const Node& node);

// Where to tap an interface node: a point that reaches its tap area if there is one, else the middle of its tap area
// or widget, else the node itself.
Vec2 ScreenPositionOf(const Node& node);

}  // namespace engine

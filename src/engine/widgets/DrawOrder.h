#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

// The one walk over the interface that drawing, the pointer and inspection all rest on, so that they cannot disagree.
namespace engine {

class Node;
class ScrollList;
class TapArea;
class Widget;

// Something that is drawn or takes taps, with what it has inherited. Not to be kept past the current call.
struct InterfaceItem {
    Node* node = nullptr;
    // At most one of these two. An item with neither is the bare ground of a scroll list.
    Widget* widget = nullptr;
    TapArea* area = nullptr;

    ScrollList* list = nullptr;  // the nearest one that it lies in
    std::optional<Rect> clip;    // in interface units
    float alpha = 1;
    bool fadingOut = false;
    int depth = 0;
};

// Appends what is active and not at alpha 0, from the node downward, back to front.
void CollectItems(Node& top, std::vector<InterfaceItem>& items);

// The same for all interface trees.
std::vector<InterfaceItem> CollectInterface();

// The item that a press at this point of the interface would land on, or null.
const InterfaceItem* ItemAt(const std::vector<InterfaceItem>& items, Vec2 point);

// The upright box around a rectangle of the node's own space, in interface units.
Rect WorldRect(const Node& node, const Rect& local);

// Where the two do not meet, the result has a size of 0.
Rect Intersection(const Rect& a, const Rect& b);

inline bool IsEmpty(const Rect& rect) {
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

}  // namespace engine

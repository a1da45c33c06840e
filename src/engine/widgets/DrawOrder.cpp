/*
 * Flattens node trees into a list of items ordered back to front, which painting reads forward and
 * ItemAt reads backward. Collect goes down the tree with a copy of what the parents pass on, so
 * siblings don't affect each other, and appends items for widgets, tap areas and scroll lists.
 * Each panel sorts its own stretch of the list before the panel above sorts again.
 */
#include "engine/widgets/DrawOrder.h"

#include <ranges>

#include <glm/common.hpp>

#include "engine/widgets/Inspection.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/TapArea.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

template <class T>
T* FindRunning(const Node& node) {
    T* component = node.Find<T>();
    return component && component->IsRunning() ? component : nullptr;
}

void Inherit(InterfaceItem& item, const Translucent* source) {
    if (!source) return;
    item.alpha *= source->Alpha();
    item.fadingOut |= source->IsFadingOut();
}

void SortByDepth(std::span<InterfaceItem> items) {
    if (std::ranges::is_sorted(items, {}, &InterfaceItem::depth)) return;
    // Must be stable: items of equal depth keep the order of the walk, with children in front of
    // parents and later siblings in front of earlier ones.
    std::ranges::stable_sort(items, {}, &InterfaceItem::depth);
}

void EnterPanel(const Panel& panel, InterfaceItem& inherited, std::vector<InterfaceItem>& items) {
    // Depths count within the panel, so the depth of a widget outside it must not leak in.
    inherited.depth = 0;
    const std::optional<Rect> ownClip = panel.Clip();
    if (!ownClip) return;
    const Rect clip = WorldRect(panel.GetNode(), *ownClip);
    inherited.clip = Intersection(clip, inherited.clip.value_or(clip));

    if (ScrollList* list = FindRunning<ScrollList>(panel.GetNode())) {
        inherited.list = list;
        // The lowest depth puts the list's ground behind all its content, where it catches presses
        // that miss every tap area.
        items.emplace_back(inherited).depth = std::numeric_limits<int>::min();
    }
}

void Collect(Node& node, InterfaceItem inherited, std::vector<InterfaceItem>& items) {
    if (!node.IsActive()) return;
    const Panel* panel = FindRunning<Panel>(node);
    Widget* widget = FindRunning<Widget>(node);
    inherited.node = &node;
    Inherit(inherited, panel);
    Inherit(inherited, widget);
    // Alpha multiplies downward, so nothing below could show again and the whole branch is left
    // out, for presses too.
    if (inherited.alpha <= 0) return;

    // Taken before EnterPanel, so that the ground of a list is sorted with the panel and then
    // given the panel's depth.
    const std::size_t first = items.size();
    if (panel) EnterPanel(*panel, inherited, items);
    if (widget) {
        // Children without a widget keep this depth, so their tap areas are sorted along with it.
        inherited.depth = widget->depth;
        items.emplace_back(inherited).widget = widget;
    }
    if (TapArea* area = FindRunning<TapArea>(node)) items.emplace_back(inherited).area = area;
    for (Node* child : node.Children()) Collect(*child, inherited, items);

    if (panel) {
        // Once sorted, the panel's items share its depth, and so stay together in the sorting of the panel above.
        const std::span<InterfaceItem> own = std::span(items).subspan(first);
        SortByDepth(own);
        for (InterfaceItem& item : own) item.depth = panel->depth;
    }
}

bool Takes(const InterfaceItem& item, Vec2 point) {
    if (item.widget || (item.clip && !item.clip->Contains(point))) return false;
    if (!item.area) return true;
    const Rect rect = WorldRect(*item.node, item.area->LocalRect());
    return !IsEmpty(rect) && rect.Contains(point);
}

}  // namespace

void CollectItems(Node& top, std::vector<InterfaceItem>& items) {
    Collect(top, {}, items);
}

std::vector<InterfaceItem> CollectInterface() {
    std::vector<InterfaceItem> items;
    for (const WidgetRoot* root : WidgetRoot::Active()) {
        const Node* parent = root->GetNode().Parent();
        // A root nested in another tree was already reached by the walk from the outer one and
        // would be listed twice.
        if (!parent || !IsInInterface(*parent)) CollectItems(root->GetNode(), items);
    }
    SortByDepth(items);
    return items;
}

const InterfaceItem* ItemAt(const std::vector<InterfaceItem>& items, Vec2 point) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (Takes(*item, point)) return &*item;
    }
    return nullptr;
}

Rect WorldRect(const Node& node, const Rect& local) {
    const Mat4& world = node.WorldMatrix();
    // Adds up what each side contributes to each axis: a box of 100 by 20, turned by 90 degrees at
    // scale 1, gives 20 by 100.
    const Vec2 size = glm::abs(Vec2{world[0]}) * local.Size().x + glm::abs(Vec2{world[1]}) * local.Size().y;
    return Rect::Around(Vec2{node.ToWorld({local.Center(), 0})}, size);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace engine

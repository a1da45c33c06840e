/*
 * Maintains the scene tree and carries its changes to the components. Children are owned through
 * raw pointers, and roots hang under a top node that paths leave out. Moving, switching or
 * destroying a node first settles the activity flags of the whole subtree and only then runs
 * callbacks, which may change the tree again. Destroy takes a subtree out in fixed stages and
 * leaves its memory to SceneGraph.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Diagnostics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// One step of a path: a child's name, or "Name[n]" for the n-th later child of that name.
Node* ChildNamed(const Node& node, std::string_view step) {
    int skip = 0;
    if (const std::size_t bracket = step.rfind('['); step.ends_with(']') && bracket != std::string_view::npos) {
        const char* end = &step.back();
        // "Item[2]" becomes the name "Item" with two matches to skip, so the third such child is
        // found.
        if (std::from_chars(&step[bracket + 1], end, skip).ptr == end) step = step.substr(0, bracket);
    }
    for (Node* child : node.Children()) {
        if (child->Name() == step && skip-- == 0) return child;
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    // A destroyed node was unlinked before its burial, so its former parent does not delete it as
    // well.
    for (const Node* child : children) delete child;
}

std::string Node::Path() const {
    if (!parent) return name;
    const auto earlier = std::count_if(parent->children.begin(), std::ranges::find(parent->children, this),
                                       [this](const Node* sibling) { return sibling->name == name; });
    const std::string step = earlier == 0 ? name : name + "[" + std::to_string(earlier) + "]";
    // Parent() is null for a root, which keeps the top node's name out of the path.
    return Parent() ? parent->Path() + "/" + step : step;
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
    if (dying) return;
    // Checked before anything changes, so a refused move leaves the tree intact.
    for (const Node* above = newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(Path() + " cannot be put under itself");
    }

    // Read while the old parent still counts; after Unlink the world placement would be lost.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(newParent ? *newParent : SceneGraph::Current().Top());
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 above = parent->WorldScale();
        // A world scale of 2 under a parent of scale 4 needs a local 0.5. A parent flattened on
        // some axis would mean dividing by zero, so the local scale then stays.
        if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
    }
    RefreshActivity();
}

void Node::Link(Node& newParent) {
    parent = &newParent;
    newParent.children.push_back(this);
    MarkWorldStale();
    SkipInterpolation();
}

void Node::Unlink() {
    // From the back: it is mostly the youngest child that moves on.
    auto& siblings = parent->children;
    // base() points one past the match, hence the step back: for the last of three children it
    // gives 3, and index 2 is erased.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    parent = nullptr;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ContentError(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

Node* Node::Find(std::string_view path) {
    Node* node = this;
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash; the last step has no slash, so the length is capped.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            node = node->parent;
        } else if (step != ".") {
            node = ChildNamed(*node, step);
        }
    }
    return node;
}

Node& Node::Get(std::string_view path) {
    if (Node* node = Find(path)) return *node;
    throw ContentError("there is no node \"" + std::string(path) + "\"" + (parent ? " under " + Path() : ""));
}

Component& Node::Attach(const ComponentType& type) {
    // Held by pointer, so the reference survives when a callback adds more components and the list
    // grows.
    Component& component = *components.emplace_back(type.create());
    component.node = this;
    component.type = &type;
    return component;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw ContentError(Path() + " has no " + TypeName(type));
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    SkipInterpolation();
    RefreshActivity();
}

// The whole tree learns its new state before any component is told, so that callbacks see a settled scene.
void Node::RefreshActivity() {
    const bool was = activeInTree;
    SpreadActivity();
    if (activeInTree != was) RefreshComponents();
}

void Node::SpreadActivity() {
    const bool now = active && !dying && parent && parent->activeInTree;
    // The flags below depend on this one, so if it is unchanged the subtree needs no visit.
    if (activeInTree == now) return;
    activeInTree = now;
    for (Node* child : children) child->SpreadActivity();
}

// Callbacks may add, move and destroy components and children meanwhile.
void Node::RefreshComponents() {
    // By index, since a callback may add a component and move the list's storage. The children are
    // copied below for the same reason.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (Node* child : std::vector(children)) child->RefreshComponents();
}

void Node::SetLayerOfTree(Layer value) {
    ForEachInTree([value](Node& node) { node.layer = value; });
}

void Node::Destroy() {
    if (dying) return;
    // Marking the whole subtree first makes a nested Destroy from a callback return at once and
    // keeps any of it from becoming active again. OnDisable then comes before OnDestroy, and the
    // handles are retired only after both.
    ForEachInTree([](Node& node) { node.dying = true; });
    RefreshActivity();
    Shut();
    RetireTree();
    Unlink();
    SceneGraph::Current().Bury(*this);
}

void Node::Shut() {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Cleared before the call, so OnDestroy cannot run twice; a component that was never
        // created is passed over.
        if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroy(); });
    }
    for (Node* child : std::vector(children)) child->Shut();
}

void Node::RetireTree() {
    ForEachInTree([](Node& node) {
        for (const auto& component : node.components) component->Retire();
        node.Retire();
    });
}

void Node::DestroyAfter(float seconds) {
    Delay(this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    // Each Destroy removes its node from the live list, so the loop walks a copy, youngest first,
    // where Unlink's search from the back ends soonest.
    const std::vector doomed(children);
    std::for_each(doomed.rbegin(), doomed.rend(), [](Node* child) { child->Destroy(); });
}

}  // namespace engine

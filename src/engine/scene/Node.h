#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

// A named object of the scene: a place in the tree, a transform, a layer and some components.
// Nodes are made by Scene::CreateNode and Instantiate, and kept through Ref<Node>.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // From the root: "UI Root/Menu". A later sibling of the same name is "Item[1]", which Find understands.
    std::string Path() const;

    // --- The tree ---

    // Null for a root.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    // Moves to the end of the new parent's children; null makes it a root.
    void SetParent(Node* newParent, bool keepWorldPlacement = false);

    // A live view: copy it before destroying or moving children in a loop.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const;

    // Lookups by path see inactive nodes too. "" is this node and ".." its parent. Find answers null for
    // something missing; Get throws a ContentError that names the path.
    Node* Find(std::string_view path);
    Node& Get(std::string_view path);

    // Visits this node and then everything below it.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

    // --- Components ---

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // On an active node the component is created inside this call.
    template <class T>
    T& Add() {
        Component& component = Attach(ComponentType::Of<T>());
        component.Refresh();
        return static_cast<T&>(component);
    }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Get(std::string_view path = {}) {
        Node& node = Get(path);
        T* component = node.Find<T>();
        if (!component) node.ThrowMissingComponent(typeid(T));
        return *component;
    }

    // These three begin with this node itself.
    template <class T>
    T* FindInChildren() const {
        if (T* own = Find<T>()) return own;
        for (const Node* child : children) {
            if (T* match = child->FindInChildren<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T* FindInParents() const {
        T* own = Find<T>();
        return own || !parent ? own : parent->FindInParents<T>();
    }

    template <class T>
    std::vector<T*> AllInChildren() {
        std::vector<T*> matches;
        ForEachInTree([&](Node& node) {
            for (const auto& component : node.components) {
                if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        });
        return matches;
    }

    // --- Switching on and off, and the end ---

    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool value);

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }
    void SetLayerOfTree(Layer value);

    // Takes the node and all below it out of the scene at once: their handles read as empty from here on.
    // The memory stays until the end of the frame, so the running callback can finish.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();

    // --- The transform ---

    const Vec3& LocalPosition() const { return local.position; }
    const Quat& LocalRotation() const { return local.rotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    void SetLocalPosition(const Vec3& value);
    void SetLocalRotation(const Quat& value);
    void SetLocalEuler(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(const Vec3& value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform}); }

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& value);
    void SetRotation(const Quat& value);

    // By an offset in world axes.
    void Translate(const Vec3& offset) { SetPosition(Position() + offset); }
    // Turns +z toward a world point; a point at the node itself leaves the facing as it is.
    void LookAt(const Vec3& point);

    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3{WorldMatrix() * Vec4{localPoint, 1}}; }
    Vec3 ToLocal(const Vec3& worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (worldStale) UpdateWorld();
        return world;
    }

    // Where to draw the node: what moves in physics steps is shown between its last two steps.
    Mat4 DrawMatrix() const;

private:
    friend class Scheduler;
    friend class SceneGraph;

    struct Placement {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    explicit Node(std::string name);

    Component& Attach(const ComponentType& type);
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    void Link(Node& newParent);
    void Unlink();
    void RefreshActivity();
    void SpreadActivity();
    void RefreshComponents();
    void Shut();
    void RetireTree();

    void NoteMove();
    void SkipInterpolation();
    void MarkWorldStale();
    void UpdateWorld() const;
    bool InterpolatedMatrix(Mat4& result) const;

    mutable Mat4 world{1};
    mutable bool worldStale = true;
    bool active = true;
    bool activeInTree = false;
    bool dying = false;
    Layer layer = kDefaultLayer;
    Placement local;
    Vec3 localScale{1};

    // Where the node stood before physics step number `movedInStep`.
    Placement beforeStep;
    std::uint64_t movedInStep = 0;
    std::uint64_t jumpedInStep = 0;

    Node* parent = nullptr;
    std::vector<Node*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

}  // namespace engine

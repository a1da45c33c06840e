#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {

// The loaded scene: its root nodes, and the loading of the next one.
namespace Scene {

const std::vector<Node*>& Roots();

Node& CreateNode(std::string name, Node* parent = nullptr);

// By path from a root, inactive nodes included. Find answers null for something missing; Get throws a ContentError.
Node* Find(std::string_view path);
Node& Get(std::string_view path);

template <class T>
T& Get(std::string_view path) {
    return Get(path).Get<T>();
}

// The first component of a class anywhere in the scene, or null. This walks the whole tree.
template <class T>
T* FindComponent() {
    for (const Node* root : Roots()) {
        if (T* match = root->FindInChildren<T>()) return match;
    }
    return nullptr;
}

// Makes the node a root that stays when another scene is loaded.
void KeepAcrossLoads(Node& node);

// Replaces the scene at once; not to be called from a callback. A faulty file throws a ContentError and leaves
// the old scene as it was.
void Load(const std::string& name);

// Has the scene that the run started with loaded afresh at the end of this frame.
void ReloadFirst();

// Raised in each load, after every OnCreate and before the first OnStart.
Event<>& Loaded();

int NodeCount();

// How many scenes have been loaded in this run.
int LoadCount();

}  // namespace Scene

// A copy of a template file or of a node of the scene, with the original's name, switch and local placement.
// References inside the copied tree point into the copy. If it is active, it is created inside this call.
Node& Instantiate(const Prefab& prefab, Node* parent = nullptr);
Node& Instantiate(const Node& original, Node* parent = nullptr);

// The template itself, for reading its fields. It is outside the scene and gets no callbacks.
const Node& TemplateOf(const Prefab& prefab);

}  // namespace engine

/*
 * Forwards the scene functions to the SceneGraph of the current run. New nodes and copies are
 * first put together under the backstage node, and Enter then moves them under the given parent,
 * or under the top node if there is none.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneGraph.h"
#include "engine/scene/TreeCopy.h"

namespace engine {
namespace Scene {

const std::vector<Node*>& Roots() {
    return SceneGraph::Current().Top().Children();
}

Node& CreateNode(std::string name, Node* parent) {
    SceneGraph& graph = SceneGraph::Current();
    Node& node = SceneGraph::NewNode(std::move(name), graph.Backstage());
    SceneGraph::Enter({&node}, parent ? *parent : graph.Top());
    return node;
}

Node* Find(std::string_view path) {
    return path.empty() ? nullptr : SceneGraph::Current().Top().Find(path);
}

Node& Get(std::string_view path) {
    return SceneGraph::Current().Top().Get(path);
}

void KeepAcrossLoads(Node& node) {
    // Load looks only at the direct children of the top node when it spares survivors, so a deeper
    // node has to become a root first or it would go down with its old root.
    if (node.Parent()) node.SetParent(nullptr, true);
    SceneGraph::Current().survivors.emplace_back(node);
}

void Load(const std::string& name) {
    SceneGraph::Current().Load(name);
}

void ReloadFirst() {
    // Sets a flag that EndFrame reads, so several requests in one frame lead to one reload.
    SceneGraph::Current().reloadRequested = true;
}

Event<>& Loaded() {
    return SceneGraph::Current().loaded;
}

int LoadCount() {
    return SceneGraph::Current().loads;
}

int NodeCount() {
    int count = 0;
    for (Node* root : Roots()) root->ForEachInTree([&](Node&) { ++count; });
    return count;
}

}  // namespace Scene

Node& Instantiate(const Prefab& prefab, Node* parent) {
    return Instantiate(TemplateOf(prefab), parent);
}

Node& Instantiate(const Node& original, Node* parent) {
    SceneGraph& graph = SceneGraph::Current();
    Node& copy = CopyTree(original, graph.Backstage());
    SceneGraph::Enter({&copy}, parent ? *parent : graph.Top());
    return copy;
}

const Node& TemplateOf(const Prefab& prefab) {
    return SceneGraph::Current().Template(prefab.path);
}

}  // namespace engine

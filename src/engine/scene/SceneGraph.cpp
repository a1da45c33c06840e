/*
 * Holds the node trees of a run and exchanges scenes. Trees are built under the inactive backstage
 * node, and Enter moves them below the top node, where they become part of the scene. Destroyed
 * nodes wait in the graveyard until EndFrame or Clear frees them.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/core/Diagnostics.h"
#include "engine/core/RunState.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Scheduler.h"

namespace engine {

SceneGraph::SceneGraph() : top(new Node("")), backstage(new Node("")) {
    // Activity spreads down from here; backstage stays inactive.
    top->activeInTree = true;
}

SceneGraph& SceneGraph::Current() {
    return RunLocal<SceneGraph>();
}

Node& SceneGraph::NewNode(std::string name, Node& parent) {
    Node& node = *new Node(std::move(name));
    node.Link(parent);
    return node;
}

void SceneGraph::Enter(const std::vector<Node*>& trees, Node& parent) {
    for (Node* tree : trees) {
        tree->Unlink();
        tree->Link(parent);
        tree->SpreadActivity();
    }
    // A separate loop, so that all trees are in place before the first component is created.
    for (Node* tree : trees) tree->RefreshComponents();
}

void SceneGraph::Load(const std::string& name) {
    // Built before any old root is destroyed, because this call can throw.
    Node& scene = BuildFromFile(AssetKind::Scene, name, *backstage);
    if (firstScene.empty()) firstScene = name;

    std::erase(survivors, nullptr);
    // Walks a copy, as destroying roots can change the list.
    for (Node* root : std::vector(top->children)) {
        if (std::ranges::count(survivors, Ref<Node>(root)) == 0) root->Destroy();
    }
    Enter(std::vector(scene.children), *top);
    scene.Destroy();

    ++loads;
    Guarded(loaded);
    Scheduler::Current().StartPending();
}

const Node& SceneGraph::Template(const std::string& prefab) {
    Ref<Node>& known = templates[prefab];
    // Built on first use, and again if the reference has become empty.
    if (!known) known = BuildFromFile(AssetKind::Prefab, prefab, *backstage);
    return *known;
}

void SceneGraph::EndFrame() {
    // The flag is cleared before loading, so a request made during the load stands for the next
    // frame.
    if (std::exchange(reloadRequested, false)) Guarded([this] { Load(firstScene); });
    graveyard.clear();
}

void SceneGraph::Clear() {
    top->DestroyChildren();
    backstage->DestroyChildren();
    graveyard.clear();
}

}  // namespace engine

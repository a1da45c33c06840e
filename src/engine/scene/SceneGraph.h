#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {

// Owns every node of the run. The roots of the scene hang under one hidden node; templates, and trees that are still
// being put together, hang under another that is never active. Game code uses Scene.h.
class SceneGraph {
public:
    SceneGraph();

    static SceneGraph& Current();

    Node& Top() { return *top; }
    Node& Backstage() { return *backstage; }

    // A bare node that no callback has seen; Attach and Enter complete it.
    static Node& NewNode(std::string name, Node& parent);
    static Component& Attach(Node& node, const ComponentType& type) { return node.Attach(type); }
    // Moves finished trees into the scene, and then creates their components in order.
    static void Enter(const std::vector<Node*>& trees, Node& parent);

    void Load(const std::string& name);
    const Node& Template(const std::string& prefab);

    // Carries out a requested reload, and frees what was destroyed.
    void EndFrame();
    // Destroys everything, while the rest of the run's state is still there.
    void Clear();

    void Bury(Node& node) { graveyard.emplace_back(&node); }

    Event<> loaded;
    int loads = 0;
    std::vector<Ref<Node>> survivors;
    bool reloadRequested = false;

private:
    std::unique_ptr<Node> top;
    std::unique_ptr<Node> backstage;
    std::vector<std::unique_ptr<Node>> graveyard;
    std::map<std::string, Ref<Node>> templates;
    std::string firstScene;
};

}  // namespace engine

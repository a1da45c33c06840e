/*
 * Turns the JSON of a scene or prefab file into a tree of nodes. Parser lays a file over what it
 * inherits and yields a Blueprint, which BlueprintOf caches for the run. BuildFromFile then
 * creates nodes and components in one pass and fills the component fields in a second. The passes
 * match components and children by index, so both must keep the blueprint's order. Errors pick up
 * file and place on their way out.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/core/Diagnostics.h"
#include "engine/core/JsonReader.h"
#include "engine/core/RunState.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

// A node as the files describe it, with everything it inherits already merged in.
struct Blueprint {
    // One component of a node. Its fields stay JSON until FillFields has a real component to read
    // them into, which also lets a later file be merged over them.
    struct Part {
        const ComponentType* type;
        Json fields = Json::object();
        bool enabled = true;
    };

    std::string name;
    // The files that had a say in this node, for messages.
    std::string files;
    bool active = true;
    // Without a value the node takes the layer of its parent in BuildStructure.
    std::optional<Layer> layer;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

// The keys of a node that are not components.
struct NodeKeys {
    Blueprint& node;
    // Read as text and looked up afterwards; if it stays empty, an inherited layer is left alone.
    std::string layer = {};

    void Describe(Fields& fields) {
        fields("name", node.name);
        fields("active", node.active);
        fields("layer", layer);
        fields("position", node.position);
        fields("rotation", node.rotation);
        fields("scale", node.scale);
    }
};

const Blueprint& BlueprintOf(AssetKind kind, const std::string& path);

// Applies the JSON of one file to blueprints.
class Parser {
public:
    explicit Parser(std::string file) : file(std::move(file)) {}

    void Apply(const Json& json, Blueprint& node, const std::string& place) const {
        if (!json.is_object()) Fail(place, "expected a node");
        // Inheritance comes before the file's own keys, wherever it stands in the JSON, because
        // Inherit replaces the whole blueprint and would wipe out changes made earlier.
        Inherit(json, "prefab", AssetKind::Prefab, node, place);
        Inherit(json, "base", AssetKind::Scene, node, place);
        // Gives "b over a" when file b changes a node that came from a. The test keeps a file from
        // being named twice in a row when it touches the same node again.
        if (!node.files.starts_with(file)) node.files = node.files.empty() ? file : file + " over " + node.files;

        Json own = Json::object();
        for (const auto& [key, value] : json.items()) {
            // An upper-case first letter marks a component. The cast is needed because isupper is
            // undefined for negative char values.
            if (std::isupper(static_cast<unsigned char>(key[0]))) {
                ApplyComponent(key, value, node, place);
            } else if (key == "children") {
                ApplyChildren(value, node, place);
            } else if (key != "prefab" && key != "base") {
                own[key] = value;
            }
        }

        NodeKeys keys{node};
        JsonReader reader(own, JsonReader::Source::Authored);
        reader(nullptr, keys);
        reader.ThrowProblems(file + ": " + place);
        if (!keys.layer.empty()) Within(place + ": layer", [&] { node.layer = LayerByName(keys.layer); });
    }

private:
    [[noreturn]] void Fail(const std::string& place, const std::string& why) const {
        throw ContentError(file + ": " + place + ": " + why);
    }

    // Runs the work and puts the file and place in front of the message of whatever it throws.
    // DamagedAsset keeps its type, so that BlueprintOf does not note the including file as damaged
    // too; other exceptions become a ContentError.
    template <class Work>
    void Within(const std::string& place, Work work) const {
        try {
            work();
        } catch (const DamagedAsset& failure) {
            // Another file is to blame, and it is noted already.
            throw DamagedAsset(file + ": " + place + ": " + failure.what());
        } catch (const std::exception& failure) {
            Fail(place, failure.what());
        }
    }

    void Inherit(const Json& json, const char* key, AssetKind kind, Blueprint& node, const std::string& place) const {
        if (!json.contains(key)) return;
        // The assignment copies the cached blueprint, so the changes that follow do not reach
        // other users of that file.
        Within(place + ": " + key, [&] { node = BlueprintOf(kind, json[key].get<std::string>()); });
    }

    void ApplyComponent(const std::string& name, const Json& json, Blueprint& node, const std::string& place) const {
        const ComponentType* type = ComponentRegistry::Current().Find(name);
        if (!type) Fail(place, "unknown component " + name);
        // A null takes an inherited component away; if there is none, nothing happens.
        if (json.is_null()) {
            std::erase_if(node.components, [type](const Blueprint::Part& part) { return part.type == type; });
            return;
        }
        if (!json.is_object()) Fail(place + ": " + name, "expected a record");

        // An existing part of the type is reused, so a node holds at most one part per type.
        const auto inherited = std::ranges::find(node.components, type, &Blueprint::Part::type);
        Blueprint::Part& part =
            inherited != node.components.end() ? *inherited : node.components.emplace_back(Blueprint::Part{type});
        Within(place + ": " + name + ": enabled", [&] { part.enabled = json.value("enabled", part.enabled); });
        // Merges nested records key by key: {"a": {"x": 1, "y": 2}} updated with {"a": {"y": 3}}
        // gives {"a": {"x": 1, "y": 3}}. Lists are replaced whole.
        part.fields.update(json, true);
        // This key belongs to the part and was read above; the component's own fields should not
        // include it.
        part.fields.erase("enabled");
    }

    void ApplyChildren(const Json& list, Blueprint& node, const std::string& place) const {
        if (!list.is_array()) Fail(place + ": children", "expected a list");

        // Only what was inherited can be changed: one file may well list several children of the same name.
        auto inherited = std::ssize(node.children);
        for (const Json& json : list) {
            std::string name;
            Within(place + ": children", [&] { name = json.value("name", ""); });
            // Worked out anew for each entry, since adding or erasing a child invalidates
            // iterators.
            const auto end = node.children.begin() + inherited;
            const auto namesake = std::ranges::find(node.children.begin(), end, name, &Blueprint::name);
            const std::string childPlace = place + "/" + name;

            if (json.contains("remove")) {
                if (namesake == end) Fail(childPlace, "there is no such node to remove");
                node.children.erase(namesake);
                // Keeps the searched range to inherited children. With three inherited and one
                // removed, the range is the first two, and a child added next lands at index 2,
                // outside it.
                --inherited;
            } else {
                Apply(json, namesake != end ? *namesake : node.children.emplace_back(), childPlace);
            }
        }
    }

    std::string file;
};

const Blueprint& BlueprintOf(AssetKind kind, const std::string& path) {
    struct Cache {
        // A file that is still being read has an empty entry.
        std::map<std::string, std::optional<Blueprint>> files;
    };
    // References into a std::map survive insertions. Both the returned blueprint and the entry
    // below depend on that, because parsing one file can add others to the map.
    auto& files = RunLocal<Cache>().files;

    Assets::ThrowIfDamaged(kind, path);
    const std::string file = Assets::DisplayName(kind, path);
    const auto [entry, isNew] = files.try_emplace(file);
    if (!isNew) {
        // If a includes b and b includes a, the second request for a finds its entry still empty
        // and ends here instead of recursing forever.
        if (!entry->second) throw ContentError(file + " includes itself");
        return *entry->second;
    }

    // Each handler erases the entry before it throws. An empty one left behind would make the next
    // request claim that the file includes itself.
    try {
        const Json json = ParseJsonFile(Assets::Locate(kind, path), file);
        const std::string stem = path.substr(path.rfind('/') + 1);
        Blueprint node;
        Parser(file).Apply(json, node, stem);
        // The file's own name wins over an inherited one: "props/crate" without a name key yields
        // "crate", whatever its base is called.
        if (!json.contains("name")) node.name = stem;
        return entry->second.emplace(std::move(node));
    } catch (const DamagedAsset&) {
        // The file it includes is to blame.
        files.erase(entry);
        throw;
    } catch (const ContentError& failure) {
        files.erase(entry);
        // A file that does not exist is not noted as damaged; its error goes on unchanged.
        if (!Assets::Exists(kind, path)) throw;
        throw Assets::NoteDamaged(kind, path, failure.what());
    } catch (...) {
        files.erase(entry);
        throw;
    }
}

Node& BuildStructure(const Blueprint& blueprint, Node& parent) {
    Node& node = SceneGraph::NewNode(blueprint.name, parent);
    node.SetActive(blueprint.active);
    // Parents are built before their children, so a layer passes down until a node sets its own.
    node.SetLayer(blueprint.layer.value_or(parent.GetLayer()));
    node.SetLocalPosition(blueprint.position);
    node.SetLocalEuler(blueprint.rotation);
    node.SetLocalScale(blueprint.scale);
    for (const Blueprint::Part& part : blueprint.components) {
        SceneGraph::Attach(node, *part.type).SetEnabled(part.enabled);
    }
    for (const Blueprint& child : blueprint.children) BuildStructure(child, node);
    return node;
}

// A path with a leading slash starts at the top of the built tree, others at the node that holds
// the reference. The node itself is tried first, then its components in order, and the first that
// is accepted wins.
Handle Resolve(Node& holder, Node& top, std::string_view path, Fields::TypeTest accepts) {
    const Node* node = path.starts_with('/') ? top.Find(path.substr(1)) : holder.Find(path);
    if (!node) throw ContentError("there is no node \"" + std::string(path) + "\"");
    if (accepts(*node)) return node->GetHandle();
    for (const auto& component : node->Components()) {
        if (accepts(*component)) return component->GetHandle();
    }
    throw ContentError("\"" + std::string(path) + "\" has no component of the wanted kind");
}

// A second pass, so that a reference can name a node further down the file.
void FillFields(const Blueprint& blueprint, Node& node, Node& top) {
    const auto resolver = [&](const std::string& path, Fields::TypeTest accepts) {
        return Resolve(node, top, path, accepts);
    };
    for (std::size_t i = 0; i < blueprint.components.size(); ++i) {
        Component& component = *node.Components()[i];
        JsonReader reader(blueprint.components[i].fields, JsonReader::Source::Authored, resolver);
        reader(nullptr, component);
        if (!reader.Problems().empty()) {
            // Names all the files behind the node, since a faulty value may come from any of them.
            reader.ThrowProblems(blueprint.files + ": " + node.Path() + ": " + component.Type().name);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) FillFields(blueprint.children[i], node.Child(i), top);
}

}  // namespace

Node& BuildFromFile(AssetKind kind, const std::string& path, Node& parent) {
    const Blueprint& blueprint = BlueprintOf(kind, path);
    Node& top = BuildStructure(blueprint, parent);
    try {
        FillFields(blueprint, top, top);
    } catch (...) {
        // The unfinished tree already hangs under the parent, so it has to be destroyed before the
        // error goes on.
        top.Destroy();
        throw;
    }
    return top;
}

}  // namespace engine

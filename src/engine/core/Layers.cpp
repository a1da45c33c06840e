/*
 * Maps layer names to numbers and back through a list in layers.json, read on first use in each
 * run. A name's position in the list is its number, so reordering the file renumbers the layers.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <vector>

#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

// LayerMask keeps one bit of a 32-bit integer for each layer, so a 33rd layer would have no bit.
constexpr std::size_t kMostLayers = 32;

struct LayerTable {
    LayerTable() {
        const JsonReport report = FromJson(Assets::ReadFile(Assets::Root() / "layers.json"), names);
        if (!report.problems.empty() || names.empty() || names.size() > kMostLayers) {
            throw ContentError("layers.json: expected a list of 1 to 32 names");
        }
    }

    std::vector<std::string> names;
};

}  // namespace

Layer LayerByName(std::string_view name) {
    const auto& names = RunLocal<LayerTable>().names;
    const auto match = std::ranges::find(names, name);
    if (match == names.end()) throw ContentError("there is no layer \"" + std::string(name) + "\"");
    return static_cast<Layer>(match - names.begin());
}

const std::string& LayerName(Layer layer) {
    // Throws std::out_of_range for a number outside the list; a negative one converts to a huge
    // index.
    return RunLocal<LayerTable>().names.at(layer);
}

int LayerCount() {
    return static_cast<int>(RunLocal<LayerTable>().names.size());
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(LayerByName(name));
    return mask;
}

}  // namespace engine

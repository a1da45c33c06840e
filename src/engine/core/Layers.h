#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Every node is on one layer. Queries, contacts and cameras choose nodes by it. The names are in assets/layers.json.
using Layer = int;

inline constexpr Layer kDefaultLayer = 0;

// Throws a ContentError for an unknown name.
Layer LayerByName(std::string_view name);
const std::string& LayerName(Layer layer);
int LayerCount();

// A set of layers. Files write it as a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(Layer layer) { return {1u << layer}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// The components that scene files may name, each under its class name.
class ComponentRegistry {
public:
    static ComponentRegistry& Current();

    template <class... Types>
    void Add() {
        (Add(ComponentType::Of<Types>()), ...);
    }

    // Null for an unknown name.
    const ComponentType* Find(std::string_view name) const;

private:
    void Add(const ComponentType& type);

    std::map<std::string, const ComponentType*, std::less<>> types;
};

}  // namespace engine

/*
 * Finds component types by name, holding pointers to descriptions it does not own.
 */
#include "engine/scene/ComponentRegistry.h"

#include <stdexcept>

#include "engine/core/RunState.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Current() {
    return RunLocal<ComponentRegistry>();
}

void ComponentRegistry::Add(const ComponentType& type) {
    // An existing entry stays in place, so adding the same type twice is harmless and only a
    // different type throws.
    if (types.emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two components are named " + type.name);
    }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto match = types.find(name);
    return match == types.end() ? nullptr : match->second;
}

}  // namespace engine

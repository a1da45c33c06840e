/*
 * Declares the one call that adds the data layer's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterDataComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

/*
 * Declares the tutorial's component registration, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterTutorialComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

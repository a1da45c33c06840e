/*
 * Declares the registration function; a forward declaration is enough for its reference parameter.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterAdComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

/*
 * Declares the registration call, for which a forward-declared registry is enough.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterWindowComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

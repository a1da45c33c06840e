/*
 * Declares the registration call, with the registry only forward-declared to keep this header
 * light.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterDevSceneComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

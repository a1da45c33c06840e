/*
 * Declares the one call that registers the battle's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterBattleComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

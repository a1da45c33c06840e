/*
 * Declares the board's registration function; the registry itself is only forward-declared.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tarvek {

void RegisterBoardComponents(engine::ComponentRegistry& registry);

}  // namespace tarvek

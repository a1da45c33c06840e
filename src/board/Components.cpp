#include "board/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterBoardComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

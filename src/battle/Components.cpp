#include "battle/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

#include "data/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterDataComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

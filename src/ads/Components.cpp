#include "ads/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterAdComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

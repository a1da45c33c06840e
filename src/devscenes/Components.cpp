#include "devscenes/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterDevSceneComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

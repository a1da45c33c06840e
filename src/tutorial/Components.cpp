#include "tutorial/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    registry.Add<>();
}

}  // namespace tarvek

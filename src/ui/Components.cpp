#include "ui/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/CardUI.h"
#include "ui/UIManager.h"

namespace tarvek {

void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    registry.Add<UIManager, CardUI>();
}

}  // namespace tarvek

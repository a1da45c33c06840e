/*
 * Registers the tutorial's two components with the engine's registry in a single call.
 */
#include "tutorial/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "tutorial/TutorialControl.h"
#include "tutorial/TutorialUI.h"

namespace tarvek {

void RegisterTutorialComponents(engine::ComponentRegistry& registry) {
    registry.Add<TutorialControl, TutorialUI>();
}

}  // namespace tarvek

/*
 * Adds GameControl and MatrixMaker to the engine's component registry in a single call.
 */
#include "board/Components.h"

#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "engine/scene/ComponentRegistry.h"

namespace tarvek {

void RegisterBoardComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameControl, MatrixMaker>();
}

}  // namespace tarvek

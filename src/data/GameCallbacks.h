#pragma once

#include <string>
#include <vector>

#include "data/Types.h"
#include "engine/core/Event.h"
#include "engine/core/RunState.h"

namespace tarvek {

// The four things this layer needs from the layers above it. The application sets them before the first scene.
struct GameCallbacks {
    static GameCallbacks& Current() { return RunLocal<GameCallbacks>(); }

    // Shows a timed message.
    Delegate<void(const std::string& text, float seconds)> toast;
    // Tells the player that progress cannot be saved for now, in a message that stays until he has read it and said
    // so through DataSave::SaveFailureRead. Asked again at each failure until then. `busy`: another program holds
    // the save, and the device is not at fault.
    Delegate<void(bool busy)> saveFailed;
    // Every cell of every enemy wave of a level.
    Delegate<std::vector<MatrixDate>(int sceneLevel)> enemyCells;
    // The numbers in the skill text of the hero with this battle template.
    Delegate<std::vector<float>(const Prefab& hero, int level)> heroSkillValues;
};

}  // namespace tarvek

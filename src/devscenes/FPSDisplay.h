#pragma once

#include <string>

#include "data/Types.h"
#include "engine/scene/Component.h"

namespace tarvek {

// Shows the real frame time and rate, smoothed, in the top left corner, and holds the game to 60 frames a second.
class FPSDisplay : public Component {
public:
    float deltaTime = 0;

    std::string Reading() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDebugGui() override;
};

}  // namespace tarvek

#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Reveals the label on its node character by character, afresh whenever it is switched on or the text changes.
//
// Fields: "charactersPerSecond": 20, "newLinePause": 0 (seconds).
class Typewriter : public Component {
public:
    float charactersPerSecond = 20;
    float newLinePause = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    std::string typedText;
    float wait = 0;
};

}  // namespace engine

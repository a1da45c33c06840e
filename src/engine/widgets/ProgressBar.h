#pragma once

#include "engine/widgets/Sprite.h"

namespace engine {

// Shows a value from 0 to 1 as the fill amount of a sprite, whose "fill" field gives the direction.
//
// Fields: "value": 1, "foreground": a sprite (the one on its own node unless given).
class ProgressBar : public Component {
public:
    Ref<Sprite> foreground;

    float Value() const { return value; }
    // Kept between 0 and 1.
    void SetValue(float newValue);

    void Describe(Fields& fields) override;
    void OnCreate() override { SetValue(value); }

private:
    float value = 1;
};

}  // namespace engine

/*
 * Maps an ease to its GLM curve and to its name. A new ease needs both a row in the table and a
 * case in the switch.
 */
#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "engine/core/Fields.h"

namespace engine {

std::span<const EnumName> EnumNames(Ease) {
    static constexpr EnumName kNames[] = {
        {Ease::Linear, "Linear"},       {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"}, {Ease::InOutSine, "InOutSine"}, {Ease::InBack, "InBack"},
        {Ease::OutBack, "OutBack"},     {Ease::InOutBack, "InOutBack"}, {Ease::OutBounce, "OutBounce"},
    };
    return kNames;
}

float Evaluate(Ease ease, float t) {
    // Times at or beyond the ends are answered before a curve runs, as GLM's easing functions take
    // only 0 to 1 and rounding could miss the exact ends. In between, InQuad at 0.5 gives 0.25.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return glm::quadraticEaseIn(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(t);
        case Ease::InOutSine:
            return glm::sineEaseInOut(t);
        case Ease::InBack:
            return glm::backEaseIn(t);
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::InOutBack:
            return glm::backEaseInOut(t);
        case Ease::OutBounce:
            return glm::bounceEaseOut(t);
    }
    // Reached only by a value that is none of the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine

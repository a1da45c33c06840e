/*
 * Clamps a value to 0..1 and writes it to a sprite's fill amount, taking the sprite on its own
 * node if none is set.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/core/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void ProgressBar::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (!foreground) foreground = GetNode().Get<Sprite>();
    foreground->fillAmount = value;
}

void ProgressBar::Describe(Fields& fields) {
    fields("value", value, {.min = 0, .max = 1});
    fields("foreground", foreground);
}

}  // namespace engine

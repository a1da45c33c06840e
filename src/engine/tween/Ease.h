#pragma once

#include <span>

namespace engine {

struct EnumName;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, InOutBack, OutBounce };

std::span<const EnumName> EnumNames(Ease);

// The curve at `t`, from exactly 0 at 0 to exactly 1 at 1. The Back curves leave that range on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Canvas;

// An immediate-mode interface for developers, drawn over everything else. A component declares its controls anew in
// each OnDebugGui. While none does, it costs nothing.
namespace DebugGui {

// In screen pixels from the top left.
struct Area {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Text hangs from the top of its area.
struct LabelStyle {
    int fontSize = 16;
    TextAlign align = TextAlign::Left;
    Color color = kWhite;
};

// Multiplies the colours of what the rest of this frame declares.
void SetTint(const Color& tint);

// True in the frame in which it is clicked.
bool Button(const Area& area, const std::string& caption);
void Label(const Area& area, const std::string& text, const LabelStyle& style = {});

// For the engine: asks the components for their controls, and shows the authoring layer if it is on.
void RunFrame();
// Whether a press at this point, in screen pixels from the bottom left, belongs to the debug GUI.
bool Covers(Vec2 screenPoint);

// Appends the last frame's controls.
void Paint(Canvas& canvas);

}  // namespace DebugGui
}  // namespace engine

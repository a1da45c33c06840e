#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;
struct Image;

// The size of a window that asks for `size` on a display whose desktop leaves `usable`: as asked when it fits,
// otherwise scaled down, keeping its shape, to fit with room for a title bar.
Int2 FitDisplay(Int2 size, Int2 usable);

// A window with a current OpenGL ES 3 context, and the source of the run's input.
class Window {
public:
    enum class Kind {
        OnScreen,
        // Needs no display, and shows nothing.
        Offscreen,
    };

    // With `shrinkToDisplay`, a size too tall for the display is scaled down. Throws a PlatformError.
    Window(Kind kind, const std::string& title, Int2 size, bool shrinkToDisplay);
    ~Window();

    Int2 PixelSize() const;
    void SetIcon(const Image& icon);

    // Passes what has happened on to the engine. Without focus there is nothing to animate, so it waits a little for
    // something to happen. Answers false when the player has asked to quit.
    bool Pump(Engine& engine);

    // Shows what was drawn, in step with the display.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> native;
};

}  // namespace engine

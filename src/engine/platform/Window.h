#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Engine;
struct Image;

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

#pragma once

#include <memory>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

namespace engine {

// Draws the scene with OpenGL ES 3.0; nothing else in the engine touches GL. It needs a current context and a run for
// as long as it lives. The window's framebuffer needs neither depth nor multisampling.
class Renderer {
public:
    // Throws a std::runtime_error when the context cannot do what is needed.
    Renderer();
    ~Renderer();

    // The world through the main camera, then the canvas, into the Screen's part of the window, with black bars
    // beside it. It changes nothing in the game.
    void Draw(const Canvas& canvas);

    // The whole window as last drawn; to be called before the buffers are swapped.
    Image Capture() const;
    // Waits until the last Draw has reached the framebuffer.
    void Finish() const;
    // In the last Draw.
    int DrawCalls() const;
    int Triangles() const;
    // Far figures are drawn as pictures of themselves unless this is turned off, which is for comparing the two.
    void UseImpostors(bool on);

private:
    class Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace engine

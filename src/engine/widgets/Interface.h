#pragma once

// What the engine and the renderer ask of the widget toolkit.
namespace engine {

class Canvas;
class ComponentRegistry;

void RegisterWidgets(ComponentRegistry& registry);

// Turns this frame's pointer into presses, clicks and drags. While something else lies between the pointer and the
// interface, a press in progress runs on but none begins.
void DispatchPointer(bool intercepted);

// Appends the world's panels and then every interface tree, back to front.
void PaintInterface(Canvas& canvas);

}  // namespace engine

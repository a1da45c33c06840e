#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Panel.h"
#include "support/EngineTest.h"

namespace engine {

// A bare engine with a pointer. Points are in interface units.
class PointerTest : public EngineTest {
protected:
    // An interface tree, from the JSON of the root's children.
    Node& BuildInterface(const std::string& children) {
        return Build(R"({"layer": "UI", "WidgetRoot": {}, "children": [)" + children + "]}");
    }

    // One frame each.
    void Press(Vec2 at) {
        Input::PostPress(WidgetRoot::ToScreen(at));
        RunFrames(1);
    }
    void Move(Vec2 to) {
        Input::PostMove(WidgetRoot::ToScreen(to));
        RunFrames(1);
    }
    void Release() {
        Input::PostRelease();
        RunFrames(1);
    }

    void Tap(Vec2 at) {
        Press(at);
        Release();
    }
};

}  // namespace engine

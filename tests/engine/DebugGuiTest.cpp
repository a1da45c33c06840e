/*
 * Taps one spot where a debug button lies over a tap area that fills the interface: the button
 * alone gets the tap while its component is enabled, and the tap area gets it afterwards.
 */
#include "engine/editor/DebugGui.h"

#include "engine/render/Canvas.h"
#include "engine/widgets/TapArea.h"
#include "support/PointerTest.h"

namespace engine {
namespace {

using DebugGuiTest = PointerTest;

struct CornerButton : Component {
    int clicks = 0;

    void OnDebugGui() override { clicks += DebugGui::Button({0, 0, 100, 50}, "开始 go"); }
};

// Runs no frame itself, so it tells what the frames before it left to paint.
bool PaintsAnything() {
    Canvas canvas;
    DebugGui::Paint(canvas);
    return !canvas.Vertices().empty();
}

TEST_F(DebugGuiTest, AButtonTakesItsTapsFromTheWidgetsOnlyWhileItIsThere) {
    int widgetClicks = 0;
    Node& root = BuildInterface(R"({"name": "All", "TapArea": {"size": [3000, 3000]}})");
    root.Get<TapArea>("All").onClick.Add(root, [&] { ++widgetClicks; });
    CornerButton& button = root.Add<CornerButton>();
    RunFrames(2);
    const Vec2 onButton{-500, 920};

    Tap(onButton);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(widgetClicks, 0);
    EXPECT_TRUE(PaintsAnything());
    Tap({0, 0});
    EXPECT_EQ(widgetClicks, 1);

    button.SetEnabled(false);
    // The button goes away only with a GUI pass that does not ask for it.
    RunFrames(1);
    Tap(onButton);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(widgetClicks, 2);
    EXPECT_FALSE(PaintsAnything());
}

}  // namespace
}  // namespace engine

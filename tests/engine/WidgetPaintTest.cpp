/*
 * Paints interfaces into a canvas and checks the vertices and drawing steps that result. Paint
 * starts the canvas afresh at the current screen size, so each call shows the interface as it
 * stands at that moment. PaintedBounds reduces the vertices to one rectangle, which is compared
 * with places worked out by hand. The last tests also cover anchors, label visibility and tween
 * components.
 */
#include <gmock/gmock.h>
#include <glm/common.hpp>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Interface.h"
#include "engine/widgets/Widgets.h"
#include "support/PointerTest.h"

namespace engine {
namespace {

class WidgetPaintTest : public PointerTest {
protected:
    // The reference points into the shared canvas, and the next call replaces what it shows.
    // Steps() likewise describes the latest painting.
    const std::vector<CanvasVertex>& Paint() {
        canvas.Reset(WidgetRoot::ScreenRect().Size());
        PaintInterface(canvas);
        return canvas.Vertices();
    }

    Rect PaintedBounds() {
        // The rectangle starts inside out, so that the first vertex sets both corners. If nothing
        // is painted it stays that way.
        Rect bounds{Vec2{kInfinity}, Vec2{-kInfinity}};
        for (const CanvasVertex& vertex : Paint()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    Canvas canvas;
};

TEST_F(WidgetPaintTest, AlphaMultipliesDownTheTreeButColourDoesNot) {
    Node& root = BuildInterface(R"({"name": "Window", "Panel": {"alpha": 0.5}, "children": [
        {"name": "Mask", "Sprite": {"color": "#00000080", "alpha": 0.8}, "children": [{"name": "In", "Sprite": {}}]}]})");
    // The parent is painted first. Its alpha is 0x80, or 128, times 0.5 and 0.8, which gives 51.
    EXPECT_EQ(Paint().front().color, (Pixel{0, 0, 0, 51}));
    // The child gets 255 * 0.5 * 0.8 = 102. It stays white, and the 0x80 in its parent's colour
    // does not dim it.
    EXPECT_EQ(Paint().back().color, (Pixel{255, 255, 255, 102}));
    EXPECT_FLOAT_EQ(EffectiveAlpha(root.Get("Window/Mask/In")), 0.4f);

    root.Get<Panel>("Window").SetAlpha(0);
    EXPECT_TRUE(Paint().empty());
}

TEST_F(WidgetPaintTest, PicturesAndTextShareADrawCallUntilAClipOrAModelComesBetween) {
    Node& root = BuildInterface(R"({"Sprite": {"picture": "ui/button1"}}, {"Label": {"text": "招募 12", "outline": 2}},
        {"name": "List", "active": false, "Panel": {"clipSize": [200, 200]}, "children": [
            {"position": [100, 0], "Panel": {"clipSize": [200, 400]}, "ModelView": {},
             "children": [{"ShapeRenderer": {}}]}]},
        {"Sprite": {}})");
    Paint();
    // Picture, glyphs and outline all go into one step while the list is inactive.
    EXPECT_EQ(canvas.Steps().size(), 1u);

    root.Get("List").SetActive(true);
    Paint();
    ASSERT_EQ(canvas.Steps().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<Canvas::Models>(canvas.Steps()[1].content));
    // The outer clip spans -100 to 100 both ways. The inner one, centred on x = 100, spans 0 to
    // 200 across and -200 to 200 in height. What they share is 0 to 100 by -100 to 100.
    EXPECT_EQ(canvas.Steps()[1].clip, (Rect{{0, -100}, {100, 100}}));
}

TEST_F(WidgetPaintTest, AFilledSpriteCoversItsShare) {
    Node& root = BuildInterface(R"({"name": "Bar", "Sprite": {"size": [400, 100]}, "ProgressBar": {}})");
    Sprite& sprite = root.Get<Sprite>("Bar");
    // The bar spans -200 to 200 by -50 to 50. A quarter from the right is the 100 units from x =
    // 100 on, a value of 7 counts as full, and a clockwise quarter is the upper right one. A share
    // of 0.01 is 4 units, so the fill ends at -196.
    const struct {
        const char* picture;
        Fill fill;
        float value;
        Rect covered;
    } cases[] = {
        {"", Fill::FromRight, 0.25f, {{100, -50}, {200, 50}}},
        {"", Fill::FromBottom, 7, {{-200, -50}, {200, 50}}},
        {"", Fill::Clockwise, 0.25f, {{0, 0}, {200, 50}}},
        {"ui/bar_green", Fill::FromLeft, 0.5f, {{-200, -50}, {0, 50}}},
        {"ui/bar_green", Fill::FromLeft, 0.01f, {{-200, -50}, {-196, 50}}},  // narrower than its own borders
    };
    for (const auto& [picture, fill, value, covered] : cases) {
        sprite.picture = Picture(picture);
        sprite.fill = fill;
        // The bar sets how much of the sprite is filled; the sprite's own fill only says from
        // which side.
        root.Get<ProgressBar>("Bar").SetValue(value);
        const Rect bounds = PaintedBounds();
        EXPECT_LT(glm::length(bounds.min - covered.min) + glm::length(bounds.max - covered.max), 0.01f) << value;
    }
}

TEST_F(WidgetPaintTest, AWorldPanelFacesTheCameraAtItsNodesPlaceAndSize) {
    const Camera& camera = Build(R"({"Camera": {}})").Get<Camera>();
    // At scale 0.01 the sprite is 2 by 1 in the world, and its offset of 100 becomes 1, so its
    // centre is at (2, 2, 20). The corners expected below ignore the rotation of 130 degrees,
    // because the panel turns to the camera.
    Node& bar = Build(R"({"position": [1, 2, 20], "rotation": [0, 130, 0], "scale": 0.01, "WorldPanel": {},
                          "children": [{"position": [100, 0], "Sprite": {"size": [200, 100]}}]})");
    const Rect bounds = PaintedBounds();
    EXPECT_LT(glm::distance(WidgetRoot::ToScreen(bounds.min), Vec2{camera.WorldToScreen({1, 1.5f, 20})}), 0.1f);
    EXPECT_LT(glm::distance(WidgetRoot::ToScreen(bounds.max), Vec2{camera.WorldToScreen({3, 2.5f, 20})}), 0.1f);

    // Behind the camera nothing may be painted.
    bar.SetPosition({0, 0, -20});
    EXPECT_TRUE(Paint().empty());
}

TEST_F(WidgetPaintTest, AnchorsFollowTheScreenAndLabelsOffItsEdgeDoNotFit) {
    Node& root = BuildInterface(R"({"name": "Back", "Widget": {}, "Stretch": {}},
        {"name": "Corner", "Anchor": {"to": "TopRight", "offset": [-100, -50]}, "Label": {"text": "ab"}},
        {"Anchor": {"to": "Left"}, "Label": {"text": "cd"}},
        {"position": [2000, 0], "Label": {"text": "unseen"}})");
    Screen::SetWindowSize({540, 1200});
    // The anchors take up the new window size in the next frame.
    RunFrames(1);
    // The interface is 1080 by 2400 units around its centre, so the top right corner is (540,
    // 1200) and the offset leads to (440, 1150).
    EXPECT_EQ(root.Get("Corner").Position(), Vec3(440, 1150, 0));
    EXPECT_EQ(root.Get<Widget>("Back").Size(), Vec2(1080, 2400));

    const std::vector<VisibleLabel> labels = VisibleLabels();
    // The label at 2000 is off the screen and not counted. The one anchored to the left is centred
    // on the edge, so half of it is cut off.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_TRUE(labels[0].fits);
    EXPECT_FALSE(labels[1].fits);
}

TEST_F(WidgetPaintTest, TweenComponentsWaitPlayAndComeBack) {
    Node& node = Build(R"({"Widget": {"alpha": 0.5}, "AlphaTween": {"from": 1, "to": 0, "delay": 1},
        "PositionTween": {"to": [60, 0, 0], "style": "PingPong"}, "ScaleTween": {"to": [3, 3, 3], "enabled": false}})");
    RunSeconds(0.5f);
    // During the delay the widget keeps its own alpha; the tween's starting value of 1 is not
    // applied yet.
    EXPECT_EQ(node.Get<Widget>().Alpha(), 0.5f);
    RunSeconds(1.25f);
    // At 1.75 seconds the alpha tween is three quarters through and at 0.25. The position has
    // turned back after one second and has a quarter of its 60 left.
    EXPECT_NEAR(node.Get<Widget>().Alpha(), 0.25f, 0.01f);
    EXPECT_NEAR(node.LocalPosition().x, 15, 0.1f);
    EXPECT_EQ(node.LocalScale().x, 1);

    ScaleTween& pulse = node.Get<ScaleTween>();
    // The second round shows that a finished tween can be rewound and played again. The rewind
    // takes effect at once, without a frame.
    for (int round = 0; round < 2; ++round) {
        pulse.ResetToBeginning();
        EXPECT_EQ(node.LocalScale().x, 1);
        pulse.PlayForward();
        RunSeconds(1.1f);
        EXPECT_EQ(node.LocalScale().x, 3);
    }
}

}  // namespace
}  // namespace engine

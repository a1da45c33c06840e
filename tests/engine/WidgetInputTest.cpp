/*
 * Drives interfaces built from JSON with a simulated pointer and checks which controls respond.
 * Show hooks a handler to each tap area that appends its node's name to clicks, so a test reads
 * from that string what was clicked and in what order. The string grows until Tapped clears it.
 * ShowList builds a scrolling list on top of Show, Drag moves it, and Place tells where an item
 * has come to.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Widgets.h"
#include "support/PointerTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class WidgetInputTest : public PointerTest {
protected:
    // Every tap area notes its clicks.
    void Show(const std::string& children) {
        root = BuildInterface(children);
        for (TapArea* area : root->AllInChildren<TapArea>()) {
            area->onClick.Add(area, [this, area] { clicks += area->GetNode().Name(); });
        }
        RunFrames(1);
    }

    // Clearing first makes the answer cover this tap alone; an empty string means that no area was
    // clicked.
    std::string Tapped(Vec2 at) {
        clicks.clear();
        Tap(at);
        return clicks;
    }

    // Five items of 200 in a view of 400.
    void ShowList(const std::string& list, const std::string& content) {
        std::string items;
        // The loop runs over a std::string because the bare literal would also yield its
        // terminating zero.
        for (const char name : std::string("abcde")) {
            // Doubled braces are how fmt writes a single one. The first argument puts a comma
            // before each item but the first.
            items += fmt::format(R"({}{{"name": "{}", "Widget": {{"size": [200, 200]}}, "TapArea": {{}}}})",
                                 items.empty() ? "" : ",", name);
        }
        Show(R"({"name": "List", "Panel": {"clipSize": [400, 400]}, "ScrollList": )" + list +
             R"(, "children": [{"name": "Items", )" + content + R"(, "children": [)" + items + "]}]}");
    }

    // The last step lands exactly on the end point. Frames held still let the pointer come to rest
    // before the release; with none of them the list is let go in motion and flung.
    void Drag(Vec2 from, Vec2 to, int frames, int framesHeldStill) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
        RunFrames(framesHeldStill);
        Release();
    }

    Vec2 Place(const char* item) { return Vec2{root->Get("List/Items").Get(item).Position()}; }

    Ref<Node> root;
    std::string clicks;
};

TEST_F(WidgetInputTest, TheTopmostAreaTakesTheTap) {
    Show(R"(
        {"name": "High", "Panel": {"depth": 2}, "children": [
            {"name": "a", "Widget": {"depth": -50}, "TapArea": {}}]},
        {"name": "Low", "Panel": {"depth": 1}, "children": [
            {"name": "b", "Widget": {"depth": 99}, "TapArea": {}},
            {"name": "c", "TapArea": {"size": [100, 100]}},
            {"name": "d", "TapArea": {"size": [100, 100]}}]})");
    // The panel's depth counts before the widget's: -50 in a panel of depth 2 beats 99 in a panel
    // of depth 1.
    EXPECT_EQ(Tapped({0, 0}), "a");
    root->Get<Panel>("High").SetAlpha(0);
    EXPECT_EQ(Tapped({0, 0}), "b");
    root->Get<TapArea>("Low/b").SetEnabled(false);
    // Between c and d, which are otherwise alike, the later sibling lies on top.
    EXPECT_EQ(Tapped({0, 0}), "d");
    root->Get("Low/d").SetLocalScale(0);
    EXPECT_EQ(Tapped({0, 0}), "c");
    // An area of 100 centred on the origin ends at 50, so 60 misses it.
    EXPECT_EQ(Tapped({60, 0}), "");
}

TEST_F(WidgetInputTest, AClosingWindowSwallowsTapsUntilItIsGone) {
    Show(R"({"name": "under", "Widget": {}, "TapArea": {}},
            {"name": "Window", "Panel": {}, "children": [{"name": "over", "Widget": {}, "TapArea": {}}]})");
    Panel& window = root->Get<Panel>("Window");

    // The press comes before the fade and the release during it, so even a click already begun is
    // dropped.
    Press({0, 0});
    window.FadeTo(0, 0.2f);
    Release();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(Tapped({0, 0}), "");
    EXPECT_TRUE(ReachableControls().empty());

    // The new fade must replace the one still running. The wait outlasts both, so an old fade left
    // alive would show as an alpha other than 1.
    window.FadeTo(1, 0.05f);
    RunSeconds(0.3f);
    EXPECT_EQ(window.Alpha(), 1);
    EXPECT_EQ(Tapped({0, 0}), "over");

    window.FadeTo(0, 0.2f);
    RunSeconds(0.3f);
    EXPECT_EQ(Tapped({0, 0}), "under");
}

TEST_F(WidgetInputTest, AClickNeedsTheReleaseOnTheButtonHoweverItIsSqueezed) {
    Show(R"({"name": "a", "scale": 2, "Widget": {}, "TapArea": {}, "PressAnimation": {"pressedScale": 0.5}})");
    std::vector<bool> presses;
    root->Get<TapArea>("a").onPress.Add(root, [&](bool down) { presses.push_back(down); });

    // Released outside, the button reports the end of the press but no click.
    Drag({0, 0}, {300, 0}, 2, 0);
    EXPECT_EQ(clicks, "");
    EXPECT_THAT(presses, ElementsAre(true, false));

    // Gives the button time to grow back before it is pressed near its corner.
    RunSeconds(1);
    Press({94, 94});
    RunSeconds(1);
    // The pressed scale multiplies the node's own: 2 * 0.5 = 1. The release still counts, although
    // the button has shrunk under the pointer.
    EXPECT_EQ(root->Get("a").LocalScale().x, 1);
    Release();
    EXPECT_EQ(clicks, "a");
    RunSeconds(1);
    EXPECT_EQ(root->Get("a").LocalScale().x, 2);
}

TEST_F(WidgetInputTest, AButtonMayDestroyItselfAndWorksWhileTheGameIsCovered) {
    Show(R"({"name": "a", "Widget": {}, "TapArea": {}, "PressAnimation": {}})");
    Engine::Current().SetCovered(true);
    EXPECT_EQ(Tapped({0, 0}), "a");
    // The handler runs on the press, so the area is destroyed before the release that would have
    // made the click.
    root->Get<TapArea>("a").onPress.Add(root, [this](bool) { root->DestroyChildren(); });
    EXPECT_EQ(Tapped({0, 0}), "");
}

TEST_F(WidgetInputTest, InspectionFindsThePartOfAControlThatIsNotCovered) {
    Show(R"({"name": "a", "Widget": {"size": [400, 100]}, "TapArea": {}},
            {"name": "b", "Widget": {}, "TapArea": {}},
            {"name": "cover", "position": [-50, 0], "Widget": {"size": [300, 200]}, "TapArea": {}})");
    // Without a click handler the cover is not listed as a control, but it still blocks what lies
    // beneath.
    root->Get<TapArea>("cover").onClick.Clear();

    // The cover spans -200 to 100 and hides b and the middle of a. Only the strip of a from 100 to
    // 200 is left, so the reported point must lie there. It is in screen coordinates and has to be
    // converted before the tap.
    const std::vector<ReachableControl> controls = ReachableControls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(Tapped(WidgetRoot::FromScreen(controls[0].at)), "a");
}

TEST_F(WidgetInputTest, AListScrollsWithinItsEndsAndADragIsNoClick) {
    ShowList("{}", R"("GridLayout": {"columns": 1})");
    // The view reaches from -200 to 200, so the first item's centre is at 100, the second's at
    // -100 and the third's at -300, outside the clip.
    EXPECT_EQ(Place("a").y, 100);
    EXPECT_EQ(Tapped({0, -100}), "b");
    EXPECT_EQ(Tapped({0, -300}), "") << "outside the clip";

    // The list moves by the drag's 150, from 100 to 250. The item b travels with the pointer, so
    // press and release both fall on it, and still no click may follow.
    Drag({0, -100}, {0, 50}, 10, 30);
    RunSeconds(1);
    EXPECT_EQ(clicks, "");
    EXPECT_NEAR(Place("a").y, 250, 1);

    // At x = 150 the pointer is beside the items, which end at 100, but inside the view. At the
    // end of the list the last item rests on the lower edge, with its centre at -100.
    Drag({150, -100}, {150, 100}, 3, 0);
    RunSeconds(3);
    EXPECT_NEAR(Place("e").y, -100, 0.01f) << "flung from beside the items, and stopped by the end";

    Input::PostWheel(50);
    RunSeconds(2);
    EXPECT_NEAR(Place("a").y, 100, 0.01f);
}

TEST_F(WidgetInputTest, ASnappingListSettlesOnAnItemAndSaysWhich) {
    ShowList(R"({"horizontal": true})", R"("GridLayout": {}, "SnapToCenter": {})");
    std::string centered;
    root->Get<SnapToCenter>("List/Items").onCenter.Add(root, [&](Node& item) { centered += item.Name(); });

    // After 130 to the left, b is the item nearest to the middle.
    Drag({100, 0}, {-30, 0}, 10, 30);
    RunSeconds(1);
    EXPECT_NEAR(Place("b").x, 0, 0.01f);

    // A move of 40 is too short to leave b, so the list returns to it and names it once more. The
    // wheel step then leads to c.
    Drag({0, 0}, {40, 0}, 10, 30);
    Input::PostWheel(-1);
    RunSeconds(1);
    // The fling passes d without naming it. The last item comes to the very middle, where a list
    // without snapping would stop earlier, at its edge.
    Drag({150, 0}, {-500, 0}, 3, 0);
    RunSeconds(1);
    EXPECT_NEAR(Place("e").x, 0, 0.01f);
    EXPECT_EQ(centered, "bbce");
}

TEST_F(WidgetInputTest, AToggleSwapsItsTwoFaces) {
    Show(R"({"name": "t", "Widget": {}, "TapArea": {}, "Toggle": {"shownWhenOn": "On", "shownWhenOff": "Off"},
             "children": [{"name": "On"}, {"name": "Off"}]})");
    // Each round checks the state and then taps, so the toggle is seen off, on and off again.
    for (const bool on : {false, true, false}) {
        EXPECT_EQ(root->Get("t/On").IsActive(), on);
        EXPECT_EQ(root->Get("t/Off").IsActive(), !on);
        Tap({0, 0});
    }
}

}  // namespace
}  // namespace engine

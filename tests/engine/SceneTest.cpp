/*
 * Builds small scenes from JSON text or in code, lets frames or time pass, and checks what the
 * engine made of them. A probe component is the main witness: its callbacks write to a journal
 * that belongs to the current run, and its update hook runs whatever a test assigns. Taking the
 * journal also empties it, so a test can check one stage after another. The fixture registers both
 * test components first, because the JSON refers to them by name.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using Journal = std::vector<std::string>;

// Writes down every callback it gets.
struct Probe : Component {
    int number = 0;
    std::vector<float> list;
    Ref<Node> node;
    Ref<Probe> peer;
    Picture picture;
    bool survives = false;
    // Missing from Describe, so a file cannot set it; tests assign it in code once the probe
    // exists.
    Action onUpdate;

    void Describe(Fields& fields) override {
        fields("number", number);
        fields("list", list);
        fields("node", node);
        fields("peer", peer);
        fields("picture", picture);
        fields("survives", survives);
    }
    void Note(const std::string& what) const { RunLocal<Journal>().push_back(what + " " + GetNode().Name()); }
    void OnCreate() override {
        Note("create");
        // This relies on the fields being filled from the file before OnCreate runs; with the
        // default value the node would not outlast the next load.
        if (survives) Scene::KeepAcrossLoads(GetNode());
    }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
};

struct Walker : Component {
    // One unit to the right per physics step, so the x position of an unparented walker counts the
    // steps taken.
    void OnPhysicsStep() override { GetNode().Translate(kRight); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { ComponentRegistry::Current().Add<Probe, Walker>(); }

    // Leaves an empty journal behind, so the next expectation sees just the callbacks made since
    // this call.
    static Journal TakeJournal() { return std::exchange(RunLocal<Journal>(), {}); }
};

TEST_F(SceneTest, LoadCreatesThenAnnouncesThenStartsInFileOrder) {
    WriteAsset("scenes/t.json", R"({"children": [
        {"name": "A", "Probe": {}, "children": [{"name": "Off", "active": false, "Probe": {}}, {"name": "B", "Probe": {}}]},
        {"name": "C", "Probe": {}}]})");
    Scene::Loaded().Add(Owner::None(), [] { RunLocal<Journal>().push_back("loaded"); });
    Scene::Load("t");
    // Creation finishes for the whole file, parents before children, before the first start, so
    // OnStart can count on the other active nodes. "Off" is inactive and gets neither callback
    // yet.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("create A", "create B", "create C", "loaded", "start A", "start B", "start C"));

    // Activation creates at once but leaves the start to a frame. Two frames are run to show that
    // the start is not repeated.
    Scene::Get("A/Off").SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("create Off"));
    RunFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("start Off"));
}

TEST_F(SceneTest, ReloadKeepsSurvivorsAndDropsWhatTheOthersOwned) {
    WriteAsset("scenes/t.json", R"({"children": [{"name": "Keep", "Probe": {"survives": true}}, {"name": "Go"}]})");
    Scene::Load("t");
    const Ref<Node> kept = Scene::Get("Keep");
    const Ref<Node> gone = Scene::Get("Go");
    std::string calls;
    Event<> event;
    event.Add(gone, [&] { calls += "listener "; });
    Delay(gone, 0.1f, [&] { calls += "gone "; });
    Delay(kept, 0.1f, [&] { calls += "kept "; });
    Delay(Owner::None(), 0.1f, [&] { calls += "nobody"; });

    // No time has passed since the delays were set, so the three of them are still waiting when
    // the scene is replaced.
    Scene::ReloadFirst();
    RunSeconds(0.2f);
    event();

    EXPECT_TRUE(kept);
    // The handle stays empty although the reload has made another node called "Go": it refers to
    // one node, not to a name.
    EXPECT_FALSE(gone);
    EXPECT_NE(Scene::Find("Go"), nullptr);
    // The listener and the delay owned by the old "Go" went with it. Work without an owner is not
    // tied to a node and still runs.
    EXPECT_EQ(calls, "kept nobody");
}

TEST_F(SceneTest, AHandleStaysEmptyWhenItsSlotIsUsedAgainOrTheRunHasEnded) {
    const Ref<Node> first = Scene::CreateNode("first");
    first->Destroy();
    // Created right after the destruction so that it can take the freed slot, which the old handle
    // must not mistake for its own node.
    const Ref<Node> second = Scene::CreateNode("second");
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Name(), std::logic_error);

    // Begins another run. The node created next could fill the same slot as one from the earlier
    // run, so the handle must tell runs apart too.
    Start();
    Scene::CreateNode("third");
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndSharesWhatLiesOutside) {
    Node& original = Build(R"({"name": "T", "Probe": {"number": 3, "list": [1, 2], "peer": "Arm"},
                               "children": [{"name": "Arm", "Probe": {"node": ".."}}]})");
    Node& outside = Scene::CreateNode("Outside");
    original.Get<Probe>().node = outside;

    // References to nodes inside the copied tree are turned to their counterparts in the copy,
    // while the one to "Outside" keeps its target.
    Node& copy = Instantiate(original);
    EXPECT_EQ(copy.Get<Probe>().number, 3);
    EXPECT_THAT(copy.Get<Probe>().list, ElementsAre(1, 2));
    EXPECT_EQ(copy.Get<Probe>().peer.Get(), &copy.Get<Probe>("Arm"));
    EXPECT_EQ(copy.Get<Probe>("Arm").node.Get(), &copy);
    EXPECT_EQ(copy.Get<Probe>().node.Get(), &outside);
    // Two roots are now called "T". The index counts from zero among equal names, so [1] means the
    // second, which is the copy.
    EXPECT_EQ(copy.Get("Arm").Path(), "T[1]/Arm");
    EXPECT_EQ(Scene::Find("T[1]/Arm"), &copy.Get("Arm"));
}

TEST_F(SceneTest, AFileChangesWhatItInherits) {
    WriteAsset("prefabs/base.json", R"({"Probe": {"number": 1, "list": [5]}, "Walker": {}, "layer": "UI", "children": [
        {"name": "Stays", "position": [1, 2]}, {"name": "Goes"}, {"name": "Changes", "Probe": {"number": 2}}]})");
    // Components merge field by field: number becomes 9 while the inherited list stays. A null
    // takes the component away, and children are matched by name.
    Node& node = Build(R"({"prefab": "base", "Probe": {"number": 9}, "Walker": null, "children": [
        {"name": "New"}, {"name": "Goes", "remove": true}, {"name": "Changes", "scale": 2}]})");

    EXPECT_EQ(node.Get<Probe>().number, 9);
    EXPECT_THAT(node.Get<Probe>().list, ElementsAre(5));
    EXPECT_EQ(node.Find<Walker>(), nullptr);
    // The base gives Stays, Goes, Changes. Goes is removed and New is appended, which leaves Stays
    // at 0, Changes at 1 and New at 2.
    ASSERT_EQ(node.ChildCount(), 3);
    EXPECT_EQ(node.Child(0).LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(node.Child(1).LocalScale(), Vec3(2));
    EXPECT_EQ(node.Child(1).Get<Probe>().number, 2);
    // "New" names no layer itself; it gets the one its parent inherited from the base.
    EXPECT_EQ(node.Child(2).GetLayer(), LayerByName("UI"));
}

TEST_F(SceneTest, AFaultyFileIsNamedWithItsKeyAndLeavesTheSceneAlone) {
    faultsExpected = true;
    const Ref<Node> bystander = Scene::CreateNode("Bystander");
    // Pairs a faulty node with a text the error message must contain. Order matters: the files are
    // numbered from zero, so the entry whose base is "bad10" must stay the eleventh to include
    // itself.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"name": "N", "Nonsense": {}})", "Nonsense"},
        {R"({"name": "N", "colour": 1})", "colour"},
        {R"({"name": "N", "Probe": {"nmber": 1}})", "nmber"},
        {R"({"name": "N", "Probe": {"number": "one"}})", "number"},
        {R"({"name": "N", "Probe": {"list": [1, null]}})", "list[1]"},
        {R"({"name": "N", "Probe": {"node": "Nowhere"}})", "Nowhere"},
        {R"({"name": "N", "Probe": {"picture": "no/such"}})", "no/such"},
        {R"({"name": "N", "layer": "Attic"})", "Attic"},
        {R"({"name": "N", "prefab": "absent"})", "absent"},
        {R"({"name": "N", "prefab": 7})", "prefab"},
        {R"({"name": "N", "base": "bad10"})", "includes itself"},
        {R"({"name": "N", )", "line 1"},
    };
    int number = 0;
    for (const auto& [json, key] : cases) {
        const std::string name = "bad" + std::to_string(number++);
        WriteAsset("scenes/" + name + ".json", R"({"children": [)" + json + "]}");
        EXPECT_THAT([&] { Scene::Load(name); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("scenes/" + name + ".json"), HasSubstr(key))));
    }
    // A load that succeeds replaces the scene, so the bystander shows that a faulty file is turned
    // down before the old nodes are touched.
    EXPECT_THAT(Scene::Roots(), ElementsAre(bystander.Get()));
}

TEST_F(SceneTest, ACallbackMayDestroyOthersOrFailWithoutHarmingTheRest) {
    faultsExpected = true;
    Probe& killer = Scene::CreateNode("Killer").Add<Probe>();
    Probe& victim = Scene::CreateNode("Victim").Add<Probe>();
    Probe& last = Scene::CreateNode("Last").Add<Probe>();
    int updates = 0;
    // Runs first, as the killer was created first. It destroys the victim before its turn, then
    // itself, and then throws, so the component must remain usable until its own callback returns.
    killer.onUpdate = [&] {
        victim.GetNode().Destroy();
        killer.GetNode().Destroy();
        killer.GetNode().Get("Missing");
    };
    victim.onUpdate = [] { FAIL() << "a destroyed component was updated"; };
    last.onUpdate = [&] { ++updates; };

    RunFrames(3);
    EXPECT_EQ(updates, 3);
    // One entry for three frames: the killer is gone after the first, while the last probe is
    // updated in all three.
    EXPECT_EQ(Logged(Log::Level::Error, "Missing"), 1);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndPlacementSurvivesANewParent) {
    const auto near = [](Vec3 a, Vec3 b) { return Distance(a, b) < 0.001f; };
    EXPECT_TRUE(near(Euler({0, 90, 0}) * kForward, kRight));
    // Pitch is applied before yaw: 90 degrees of pitch turn forward to down, and yaw about the
    // vertical axis leaves that alone. The other order would end at right.
    EXPECT_TRUE(near(Euler({90, 90, 0}) * kForward, -kUp));
    EXPECT_TRUE(near(ToEuler(Euler({-30, -30, 20})), {-30, -30, 20}));
    EXPECT_TRUE(near(LookRotation({1, 1, 0}) * kForward, Normalize({1, 1, 0})));

    Node& parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    Node& child = Build(R"({"position": [12, 2, 0]})");
    child.SetParent(&parent, true);
    // The offset from the parent is (2, 2, 0). Undoing the 90 degree yaw gives (0, 2, 2), and
    // dividing by the scale of 2 gives (0, 1, 1).
    EXPECT_TRUE(near(child.LocalPosition(), {0, 1, 1}));
    EXPECT_TRUE(near(child.Forward(), kForward));
    parent.Translate(kUp);
    EXPECT_TRUE(near(child.Position(), {12, 3, 0}));
}

TEST_F(SceneTest, StepsFollowScaledTimeAndAreDrawnSmoothly) {
    Node& walker = Build(R"({"Walker": {}, "children": [{"name": "Hat"}]})");
    // Fifty steps a second put step 50 at 1.00 s and step 51 at 1.02 s. Stopping halfway between
    // keeps rounding from changing the count.
    RunSeconds(1.01f);
    EXPECT_EQ(walker.Position().x, 50);

    Time::SetScale(0.1f);
    float shown = walker.Get("Hat").DrawMatrix()[3].x;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        const float now = walker.Get("Hat").DrawMatrix()[3].x;
        // At a tenth of the speed there are 5 steps a second, so the position jumps by 1 every 12
        // frames. The drawn matrix must spread that out, about 0.083 per frame, for the child as
        // well.
        EXPECT_NEAR(now - shown, 50 * 0.1f / 60, 0.001f);
        shown = now;
    }
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenAndLosingFocusEndsADrag) {
    std::string seen;
    Scene::CreateNode("Eye").Add<Probe>().onUpdate = [&] {
        // Adds one letter per update. The first match wins, so the frame of a press shows D even
        // if the pointer counts as held by then.
        seen += Input::PointerDown() ? 'D' : Input::PointerUp() ? 'U' : Input::PointerHeld() ? 'h' : '.';
    };
    Input::PostPress({5, 5});
    Input::PostRelease();
    RunFrames(3);
    Input::PostPress({5, 5});
    RunFrames(2);
    Engine::Current().SetFocus(false);
    RunFrames(5);
    // The quick tap is spread over two frames, D then U. Losing focus adds a single U and nothing
    // for the remaining frames, so updates rest while the focus is away.
    EXPECT_EQ(seen, "DU.DhU");
}

}  // namespace
}  // namespace engine

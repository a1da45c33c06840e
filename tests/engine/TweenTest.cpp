/*
 * Runs tweens on simulated time and compares the animated values at chosen moments. RunSeconds and
 * RunFrames advance the engine in steps, while a direct call to Frame makes one long step.
 */
#include "engine/tween/Tween.h"

#include "engine/Engine.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEasesOutByDefault) {
    Node& node = Scene::CreateNode("n");
    MoveLocalTo(node, {10, 0, 0}, 1).SetDelay(0.5f);
    RunSeconds(0.25f);
    // Moved during the delay, the node must start from 2 and not from 0. At one second the tween
    // is half done, and easing out gives 1 - 0.5 * 0.5 = 0.75 of the way.
    node.SetLocalPosition({2, 0, 0});
    RunSeconds(0.75f);
    EXPECT_NEAR(node.LocalPosition().x, 2 + 8 * 0.75f, 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(node.LocalPosition().x, 10);
}

TEST_F(TweenTest, OneOfNoLengthCompletesOnTheNextUpdate) {
    float value = 0;
    int completions = 0;
    TweenValue(Owner::None(), 0, 1, 0, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0);
    RunFrames(1);
    EXPECT_EQ(value, 1);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ARepeatFiresOncePerPeriodHoweverLongTheFrame) {
    int counted = 0;
    int endless = 0;
    Repeat(Owner::None(), 1, 3, [&] { ++counted; });
    Repeat(Owner::None(), 1, kEndless, [&] { ++endless; });
    RunSeconds(1);
    EXPECT_EQ(counted, 1);
    // One frame carries the time from 1 to 5.5 seconds: the endless repeat fires four more times
    // in it, the counted one only the two it has left.
    Engine::Current().Frame(4.5f);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(endless, 5);
}

TEST_F(TweenTest, SwingingTweensEndWhereTheyBegan) {
    Node& node = Scene::CreateNode("n");
    MoveLocalBy(node, {0, 20, 0}, 0.5f).SetLoops(2, LoopMode::Yoyo);
    // The move there and back ends at 1.0, so the shake, which starts at 1.1, has the position to
    // itself.
    ShakePosition(node, 0.5f, 20, 10, 90).SetDelay(1.1f);
    PunchScale(node, Vec3{0.1f}, 0.5f, 5, 10);
    RunSeconds(0.1f);
    EXPECT_GT(node.LocalScale().x, 1);
    RunSeconds(0.4f);
    EXPECT_NEAR(node.LocalPosition().y, 20, 0.01f);
    RunSeconds(0.7f);
    EXPECT_GT(Length(node.LocalPosition()), 1);
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(0));
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, ASequenceStopsAsAWholeEvenFromInside) {
    Node& node = Scene::CreateNode("n");
    Sequence sequence;
    sequence.Insert(0, MoveLocalTo(node, Axis::X, 1, 0.2f));
    sequence.Insert(0, MoveLocalTo(node, Axis::Y, 2, 0.1f));
    // The callback and the last move share the moment 0.3. The callback was inserted first, so its
    // Kill must keep the move to 9 from running, while the values already reached stay.
    sequence.InsertCallback(0.3f, node, [&] { sequence.Kill(); });
    sequence.Insert(0.3f, MoveLocalTo(node, Vec3{9}, 0));
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace engine

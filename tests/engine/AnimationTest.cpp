/*
 * Drives Animator by triggers and ClipAnimator by clip names through simulated time, and checks
 * the state or clip they reach and the events heard on the way. Figure builds a model node with an
 * event log and the player under test, and runs one frame before a test takes over. A log can also
 * act from inside an event, to change or destroy the player in the middle of its update.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct EventLog : Component, AnimationListener {
    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        // Comes last, after the name is stored, since a reaction may destroy the node that owns
        // this log.
        if (reaction) reaction();
    }

    std::vector<std::string> heard;
    Action reaction;
};

class AnimationTest : public EngineTest {
protected:
    template <class Player>
    Player& Figure(const std::string& model) {
        Node& node = Build(R"({"ModelRenderer": {"model": ")" + model + R"("}})");
        log = node.Add<EventLog>();
        Player& player = node.Add<Player>();
        RunFrames(1);
        return player;
    }

    Ref<EventLog> log;
};

TEST_F(AnimationTest, AnAttackStrikesOnceAndLeavesBeforeItsGapIsOver) {
    constexpr float kGap = 1.2f;
    // The last of these frames spans the whole attack at once and must still deliver its one
    // event.
    for (const float frame : {1.0f / 240, 1.0f / 60, 1.0f / 3, 5.0f}) {
        SCOPED_TRACE(frame);
        Animator& animator = Figure<Animator>("units/Sword");
        animator.SetFloat("attackSpeed", animator.ClipLength("attack01") / kGap);
        animator.SetTrigger("attack");
        float elapsed = 0;
        do {
            Engine::Current().Frame(frame);
            elapsed += frame;
        } while (animator.IsIn("attack"));

        // The attack is left at 0.85 * 1.2 = 1.02 s, noticed at the end of the frame that passes
        // it: with frames of 1/3 s that is the fourth, at 1.333 s, which is 0.313 s late and
        // within the limit of 0.334 s.
        EXPECT_NEAR(elapsed, 0.85f * kGap, frame + 0.001f);
        RunSeconds(2);
        EXPECT_EQ(animator.CurrentState(), "idle");
        EXPECT_THAT(log->heard, ElementsAre("Attack_Cast"));
    }
}

TEST_F(AnimationTest, TriggersFollowTheStateRules) {
    Animator& animator = Figure<Animator>("units/Shield");
    const struct {
        std::vector<const char*> triggers;
        float seconds;
        const char* state;
    } steps[] = {
        {{"attack", "run"}, 0.1f, "run"},  // the latest wins
        {{"attack"}, 0.1f, "attack"},
        {{"run"}, 0.1f, "attack"},  // and waits for the attack to end
        {{}, 1, "run"},
        {{"attack"}, 0.1f, "attack"},
        {{"die"}, 0.1f, "die"},  // cuts it short before its blow
        {{"run"}, 5, "die"},
        {{"attack"}, 0.1f, "die"},
        {{"idle"}, 0.1f, "idle"},
        {{}, 2, "idle"},  // the dropped triggers do not come back
    };
    for (const auto& step : steps) {
        for (const char* trigger : step.triggers) animator.SetTrigger(trigger);
        RunSeconds(step.seconds);
        EXPECT_EQ(animator.CurrentState(), step.state) << "step " << &step - steps;
    }
    // Only the attack of the second step reaches its blow; the fifth step's is cut short after 0.1
    // s.
    EXPECT_EQ(log->heard.size(), 1u);
    EXPECT_EQ(animator.ClipLength("no such clip"), 0);
}

TEST_F(AnimationTest, AListenerMayRestartOrDestroyTheFigure) {
    Animator& animator = Figure<Animator>("units/Shield");
    log->reaction = [&] { animator.Play("win"); };
    animator.Play("attack");
    // One frame carries the attack past its blow, so the rest of that update must not overwrite
    // the win played from inside it.
    Engine::Current().Frame(5);
    EXPECT_EQ(animator.CurrentState(), "win");

    log->reaction = [&] { animator.GetNode().Destroy(); };
    animator.Play("attack");
    RunSeconds(1);
    EXPECT_FALSE(log);
}

TEST_F(AnimationTest, AQueuedClipWaitsForThePlayingOneAtItsSpeed) {
    ClipAnimator& animator = Figure<ClipAnimator>("heroes/Hero1");
    // At this speed the attack lasts 2 s whatever the length of its clip, so 1.9 s falls just
    // short of its end.
    animator.SetSpeed("attack", animator.ClipLength("attack") / 2);
    animator.CrossFade("attack");
    animator.CrossFadeQueued("idle");
    RunSeconds(1.9f);
    EXPECT_EQ(animator.CurrentClip(), "attack");

    // Asked for again before it has ended, it strikes again.
    animator.CrossFade("attack");
    animator.CrossFadeQueued("idle");
    RunSeconds(2.1f);
    EXPECT_EQ(animator.CurrentClip(), "idle");
    EXPECT_EQ(log->heard.size(), 2u);

    animator.CrossFade("attack");
    animator.CrossFadeQueued("idle");
    // A clip asked for directly drops the queue, or idle would follow here.
    animator.CrossFade("die");
    RunSeconds(5);
    EXPECT_EQ(animator.CurrentClip(), "die");
}

}  // namespace
}  // namespace engine

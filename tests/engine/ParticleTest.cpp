/*
 * Builds emitters from JSON fields, runs simulated time, and checks how many particles live and
 * where they are drawn. Counts come from the system itself, while positions are read back from the
 * vertices it adds to a draw list.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleSystem& Emitter(const std::string& fields) {
        return Build(R"({"ParticleSystem": {)" + fields + "}}").Get<ParticleSystem>();
    }

    static std::vector<Vec3> DrawnCenters(const ParticleSystem& system) {
        DrawList list;
        // The scale of 0.001 brings positions up to 1000 units away into the clip range, so that x
        // = 100 lands at 0.1 and is not lost as out of view.
        list.Reset({.viewProjection = ComposeMatrix(Vec3{0}, kNoRotation, Vec3{0.001f})});
        system.Collect(list);
        std::vector<Vec3> centers;
        // Each particle is a quad of four vertices, and the middle between two opposite corners is
        // its centre.
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
            centers.push_back((list.Vertices()[i].position + list.Vertices()[i + 2].position) / 2.0f);
        }
        return centers;
    }
};

TEST_F(ParticleTest, EmitsWhatIsAuthored) {
    // The long lifetimes keep deaths out of the count: two particles a loop, at 0, 1 and 2 s, make
    // 6 by 2.5 s. Prewarming starts with a full lifetime's worth, 10 a second * 4 s = 40.
    const struct {
        const char* fields;
        float seconds;
        int living;
    } cases[] = {
        {R"("bursts": [{"count": 5}, {"time": 0.5, "count": 3}])", 0.4f, 5},
        {R"("bursts": [{"count": 5}, {"time": 0.5, "count": 3}])", 1.2f, 3},
        {R"("bursts": [{"count": 5}], "delay": 1)", 0.9f, 0},
        {R"("bursts": [{"count": 5}], "duration": 0)", 0.5f, 5},
        {R"("bursts": [{"count": 2}], "loop": true, "lifetime": [9, 9])", 2.5f, 6},
        {R"("rate": 10, "duration": 0.55, "lifetime": [9, 9])", 3, 6},
        {R"("rate": 10, "loop": true, "prewarm": true, "lifetime": [4, 4])", 0.05f, 40},
        {R"("rate": 10, "autoPlay": false)", 0.5f, 0},
    };
    for (const auto& each : cases) {
        const ParticleSystem& system = Emitter(each.fields);
        RunSeconds(each.seconds);
        EXPECT_EQ(system.ParticleCount(), each.living) << each.fields;
    }
}

TEST_F(ParticleTest, TheRootPlaysAndStopsTheWholeEffect) {
    Node& effect = Build(R"({"ParticleSystem": {"autoPlay": false},
                             "children": [{"name": "Sparks", "ParticleSystem": {"rate": 20, "loop": true}}]})");
    const ParticleSystem& sparks = effect.Get<ParticleSystem>("Sparks");
    // The child would play by itself, but the root's autoPlay holds for it too.
    RunSeconds(1);
    EXPECT_EQ(sparks.ParticleCount(), 0);

    effect.Get<ParticleSystem>().Play();
    RunSeconds(2);
    effect.Get<ParticleSystem>().Stop();
    // Stopping ends the births and lets the living age: of the 20 born in the last second, half
    // are left after 0.5 s and none after 1.1 s.
    RunSeconds(0.5f);
    EXPECT_NEAR(sparks.ParticleCount(), 10, 1);
    RunSeconds(0.6f);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST_F(ParticleTest, AWorldSpaceParticleFliesFromWhereItWasBorn) {
    ParticleSystem& system = Emitter(
        R"("bursts": [{"count": 1}], "lifetime": [9, 9], "worldSpace": true, "velocity": [3, 0, 0], "gravity": 2)");
    system.Play();
    system.GetNode().SetPosition({10, 0, 0});
    RunFrames(1);
    system.GetNode().SetPosition({-50, 0, 0});
    RunSeconds(2);

    const std::vector<Vec3> centers = DrawnCenters(system);
    ASSERT_EQ(centers.size(), 1u);
    // Born at x = 10, it ignores the node's later move: 10 + 3 * 2 = 16, and it falls 2 * 2² / 2 =
    // 4.
    EXPECT_LT(Distance(centers[0], {16, -4, 0}), 0.01f);
}

TEST_F(ParticleTest, ATrailIsEvenAndSkipsAJump) {
    ParticleSystem& system = Emitter(R"("ratePerUnit": 2, "loop": true, "worldSpace": true)");
    // Two a unit means one every 0.5: the first move gives 0.5 and 1, and its remaining 0.2 counts
    // toward 1.5 in the next. The leap to 100 adds none.
    for (const float x : {0.0f, 1.2f, 2.1f, 100.0f}) {
        system.GetNode().SetPosition({x, 0, 0});
        RunFrames(1);
    }
    const std::vector<Vec3> centers = DrawnCenters(system);
    ASSERT_EQ(centers.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(centers[i].x, 0.5f * (i + 1), 0.001f);
}

}  // namespace
}  // namespace engine

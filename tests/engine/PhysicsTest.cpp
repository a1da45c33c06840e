/*
 * Checks overlap queries, rays, forces and contacts in a small scene whose floor is built anew for
 * each test. Posts are added as targets, and layers decide which of them a query or a moving body
 * notices.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct ContactLog : Component {
    std::vector<std::string> names;
    void OnContact(Node& other) override { names.push_back(other.Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // The box is 2 high and centred at -1, so its top lies at y = 0.
        Build(R"({"name": "Floor", "layer": "Ground", "BoxCollider": {"size": [100, 2, 100], "center": [0, -1, 0]}})");
    }

    // Not solid, so a body passes through a post and still reports the contact. Doubled braces are
    // literal ones to fmt.
    Node& Post(const std::string& name, float x, const std::string& layer = "Enemy") {
        return Build(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, 0, 0],
            "CapsuleCollider": {{"center": [0, 1, 0], "solid": false}}}})",
                                 name, layer, x));
    }

    static std::vector<std::string> Near(Vec3 center, float radius) {
        std::vector<std::string> names;
        for (const Collider* collider : Physics::OverlapSphere(center, radius, LayerMask::Named({"Enemy"}))) {
            names.push_back(collider->GetNode().Name());
        }
        return names;
    }
};

TEST_F(PhysicsTest, OverlapsGoByShapeAndLayerNearestFirstAndFollowTheNodes) {
    Post("Far", 2.4f);
    Post("Out", 2.6f);
    Node& close = Post("Close", -1);
    Post("Friend", 0, "Player");
    // Both 2.4 and 2.6 lie beyond the sphere's radius of 2, so it is the capsule's own thickness
    // that brings Far in and leaves Out outside. Friend is the nearest of all, but on another
    // layer.
    EXPECT_THAT(Near(kUp, 2), ElementsAre("Close", "Far"));

    close.Translate({-20, 0, 0});
    RunFrames(2);
    EXPECT_THAT(Near({-21, 1, 0}, 0.1f), ElementsAre("Close"));
    close.Get<Collider>().SetEnabled(false);
    // Disabling takes effect at once, without a frame in between.
    EXPECT_THAT(Near({-21, 1, 0}, 0.1f), ElementsAre());
}

TEST_F(PhysicsTest, ARayFindsTheNearestHitOnItsLayers) {
    Post("Post", 0);
    const Ray down{{0, 10, 0}, -kUp};
    EXPECT_EQ(Physics::Raycast(down, 100)->node->Name(), "Post");
    EXPECT_NEAR(Physics::Raycast(down, 1000, LayerMask::Named({"Ground"}))->point.y, 0, 0.02f);
    // From y = 10 a ray of 5 ends at y = 5, above both the post and the floor.
    EXPECT_FALSE(Physics::Raycast(down, 5));
}

TEST_F(PhysicsTest, AForceActsForOneStepAndGravityPulls) {
    Node& shot =
        Build(R"({"position": [0, 50, 0], "SphereCollider": {}, "RigidBody": {"mass": 2, "useGravity": false}})");
    Node& stone = Build(R"({"position": [9, 50, 0], "SphereCollider": {}, "RigidBody": {}})");
    shot.Get<RigidBody>().AddForce({0, 0, 500});
    // The expected speed of 500 / 2 * 0.02 = 5 rests on steps of 0.02 s. Ending at 1.01 s, halfway
    // between two steps, makes it 50 of them however the frame times round.
    RunSeconds(1.01f);
    EXPECT_NEAR(shot.Get<RigidBody>().Velocity().z, 5, 0.001f);
    EXPECT_NEAR(Distance(shot.Position(), {0, 50, 5}), 0, 0.01f);
    EXPECT_NEAR(stone.Get<RigidBody>().Velocity().y, -9.81f, 0.01f);
}

TEST_F(PhysicsTest, ARollingBodyReportsEachContactOnceAndOnlyWithWhatItCollides) {
    Post("Foe", 4);
    Post("Friend", 6, "Player");
    Node& ball = Build(R"({"position": [0, 1, 0], "SphereCollider": {"radius": 1},
                           "RigidBody": {"collidesWith": ["Ground", "Enemy"]}})");
    const ContactLog& contacts = ball.Add<ContactLog>();
    ball.Get<RigidBody>().SetVelocity({8, 0, 0});
    RunSeconds(2);
    EXPECT_GT(ball.Position().x, 9);
    EXPECT_NEAR(ball.Position().y, 1, 0.05f);
    // The ball rests on the floor all the way, yet that counts as one contact. It also rolls
    // through Friend at x = 6, whose layer is not among those it collides with.
    EXPECT_THAT(contacts.names, ElementsAre("Floor", "Foe"));
}

}  // namespace
}  // namespace engine

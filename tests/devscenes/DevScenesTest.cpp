/*
 * Opens the development scenes in a running game and checks the prototypes in them: fighters,
 * camera rig, flocks, crowd steering, and the radar chart as mesh and as picture. Open starts a
 * scene and returns the component under test; the test then taps, drags or sets fields and waits,
 * or calls methods directly to compare single numbers. One test goes through a table of scenes
 * with screenshots, judged by the helpers that count colours and changed pixels.
 */
#include <fstream>
#include <unordered_set>

#include "battle/SoldierAI.h"
#include "devscenes/Boid.h"
#include "devscenes/BoidSpawner.h"
#include "devscenes/CameraControllerTest.h"
#include "devscenes/CreateMesh.h"
#include "devscenes/CreatePic.h"
#include "devscenes/CrowAI.h"
#include "devscenes/Test.h"
#include "devscenes/TestFight.h"
#include "engine/physics/Collider.h"
#include "engine/render/Pictures.h"
#include "support/PlayTest.h"

namespace tarvek {
namespace {

class DevScenesTest : public PlayTest {
protected:
    template <class T>
    T& Open(const std::string& scene) {
        options.scene = scene;
        Start();
        return *Ref(Scene::FindComponent<T>());
    }
};

::testing::AssertionResult IsNear(const Vec3& actual, const Vec3& expected, float tolerance = 0.01f) {
    // A NaN in either vector makes this comparison false, so it fails the check.
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z;
}

std::size_t DistinctColours(const Image& picture) {
    std::unordered_set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (const Pixel pixel : picture.Row(y)) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    return colours.size();
}

double ChangedShare(const Image& before, const Image& after) {
    std::size_t changed = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) changed += before.At(x, y) != after.At(x, y);
    }
    return static_cast<double>(changed) / (before.Width() * before.Height());
}

// The members of one of the two flocks.
template <class Member>
std::vector<Node*> Flock() {
    std::vector<Node*> members;
    for (Node* member : Scene::Get("Boids").Children()) {
        if (member->Find<Member>()) members.push_back(member);
    }
    return members;
}

TEST_F(DevScenesTest, EverySceneRunsAndDraws) {
    using Nodes = std::vector<Node*>;
    // Gives a function instead of nodes, because the table below is built before a scene is open.
    const auto at = [](const char* path) { return [path] { return Nodes{&Scene::Get(path)}; }; };
    // What each scene is there to show, a group at a time.
    const std::pair<const char*, std::vector<std::function<Nodes()>>> scenes[] = {
        {"animation", {at("Preview")}},  {"battle-prototype", {at("Fight/Azure"), at("Fight/Vermilion")}},
        {"camera-rig", {at("Targets")}}, {"flocking", {&Flock<Boid>, &Flock<BoidCube>}},
        {"crowd", {at("Crowd")}},        {"radar", {at("Picture"), at("Interface/View")}},
    };
    const auto shoot = [&] {
        player->Screenshot(folder / "shot.png");
        return Image::Decode(Assets::ReadFile(folder / "shot.png"), "shot.png");
    };
    for (const auto& [scene, shown] : scenes) {
        // The picture is judged without the editor, whose window covers the lower part of the screen.
        for (const bool editor : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", scene, editor ? " in the editor" : ""));
            options.scene = scene;
            options.editor = editor;
            Start();
            Wait(3);
            const Image whole = shoot();
            if (!editor) {
                // A frame of only the background and the caption has a few hundred colours.
                EXPECT_GE(DistinctColours(whole), 800u);
                // Each group, once hidden, leaves a picture that differs.
                for (const auto& group : shown) {
                    // The nodes are looked up once and kept, so that exactly those hidden are
                    // shown again and the next group is compared with a full picture.
                    const Nodes nodes = group();
                    for (Node* node : nodes) node->SetActive(false);
                    EXPECT_GE(ChangedShare(whole, shoot()), 0.005) << "a group not in the picture";
                    for (Node* node : nodes) node->SetActive(true);
                }
            }
            ExpectNoFaults();
            Quit();
        }
    }
}

TEST_F(DevScenesTest, EachPreviewButtonPlaysItsStateOnEveryFigure) {
    // Inside a test, Test alone would name the test framework's base class, hence the namespace.
    auto& preview = Open<tarvek::Test>("animation");
    ASSERT_EQ(preview.players.size(), 22u);
    EXPECT_EQ(preview.players[0], preview.othersPrefab[0]);
    EXPECT_TRUE(IsNear(preview.players[5]->Position() - preview.players[2]->Position(), {-1.5f, 0, -1.5f}));

    Wait(0.1f);
    // Idle stands last: tapped after win, it has a state to change.
    const std::pair<Vec2, const char*> buttons[] = {
        {{70, 125}, "attack01"},  {{170, 125}, "attack02"}, {{270, 125}, "attack03"}, {{370, 125}, "attack04"},
        {{470, 125}, "attack05"}, {{70, 185}, "run"},       {{70, 245}, "suffer"},    {{70, 305}, "die"},
        {{70, 365}, "win"},       {{70, 65}, "idle"},
    };
    for (const auto& [at, state] : buttons) {
        player->Tap(at);
        for (const Ref<Animator>& actor : preview.playersActor) EXPECT_EQ(actor->CurrentState(), state);
    }
}

TEST_F(DevScenesTest, PrototypeFightersCloseInAndTheirProjectilesHurt) {
    TestFight& fight = Open<TestFight>("battle-prototype");
    const std::vector<int> fullHp = fight.playersHp;
    Wait(0.1f);
    player->Tap({250, 250});
    Wait(15);

    for (std::size_t i = 0; i < fight.players.size(); ++i) {
        const Node& unit = *fight.players[i];
        const Vec3 way = fight.playersTarget[i]->Position() - unit.Position();
        EXPECT_NE(fight.playersTarget[i]->GetLayer(), unit.GetLayer());
        // The fallen stay where they were, perhaps out of reach, so only their target's side is
        // checked.
        if (fight.statu[i] == "die") continue;
        EXPECT_LE(Length(way), fight.playersAttackDistance[i] + 0.1f);
        EXPECT_TRUE(IsNear(unit.Forward(), Normalize(way), 0.1f));
    }
    EXPECT_NE(fight.playersHp, fullHp);
}

TEST_F(DevScenesTest, APrototypeShieldFallsAtTheTwentyFourthHitAndRisesWhenTheFightStops) {
    TestFight& fight = Open<TestFight>("battle-prototype");
    Node& shield = *fight.players[0];
    for (int hit = 1; hit <= 25; ++hit) {
        fight.Damage(shield);
        EXPECT_EQ(fight.statu[0] == "die", hit >= 24);
    }
    Wait(0.1f);
    // The first tap starts the fight and the second stops it. The unit is idle again, but its hit
    // points and collider stay as the fall left them.
    player->Tap({250, 250});
    player->Tap({250, 250});
    EXPECT_EQ(fight.statu[0], "idle");
    EXPECT_EQ(fight.playersHp[0], -5);
    EXPECT_FALSE(shield.Get<Collider>().IsEnabled());
}

TEST_F(DevScenesTest, ALonePrototypeFighterHasNoTarget) {
    Node& unit = *Open<TestFight>("battle-prototype").players[0];
    TestFight& lone = Scene::CreateNode("Lone").Add<TestFight>();
    lone.players = {unit};
    lone.fightFlag = true;
    Wait(1);
    EXPECT_FALSE(lone.playersTarget.at(0));
    EXPECT_EQ(lone.statu[0], "idle");
}

TEST_F(DevScenesTest, TheCameraRigPansOnlyInTheFightFraming) {
    CameraControllerTest& rig = Open<CameraControllerTest>("camera-rig");
    EXPECT_NEAR(rig.FindTargetMaxDistance(), std::hypot(9, 5), 0.01f);
    rig.SetTargetList("reset");
    player->Drag({400, 500}, {100, 500});
    Wait(4);
    // The rig stands 40 from the origin: 40 * cos 50° = 25.71 back and 40 * sin 50° = 30.64 up. It
    // looks at (1, 0, 0), and the drag before has not moved it.
    EXPECT_TRUE(IsNear(rig.GetNode().Position(), {-25.71f, 30.64f, 0}));
    EXPECT_TRUE(IsNear(rig.GetNode().Forward(), Normalize({26.71f, -30.64f, 0})));

    player->Key("2");
    player->Drag({400, 500}, {100, 500});
    EXPECT_EQ(rig.offset.x, 20);
    player->Drag({10, 500}, {530, 500});
    player->Key("1");
    EXPECT_EQ(rig.offset.x, -25);
    EXPECT_EQ(rig.offsetDistance, 40);
}

// Each copy that the spawner makes is a soldier and a member of a flock at once, and starts in the square it is put
// in, not in the flock's wider scatter.
TEST_F(DevScenesTest, TheCrowdsAreTheFlocksStartInTheirSquareAndFollowTheMarker) {
    BoidSpawner& spawner = Open<BoidSpawner>("flocking");
    const std::vector<Node*> members = Scene::Get("Boids").Children();
    ASSERT_EQ(members.size(), 200u);
    for (Node* member : members) {
        // Holds when just one of the two is found, since the negations turn the pointers into
        // bools that can be compared.
        EXPECT_NE(!member->Find<Boid>(), !member->Find<BoidCube>());
        const SoldierAI* steering = member->Find<SoldierAI>();
        ASSERT_TRUE(steering);
        EXPECT_EQ(steering->targetTranform, spawner.mousePosCube);
        // One frame under way.
        const Vec3 at = member->Position();
        EXPECT_TRUE(at.x > -0.5f && at.x < 30.5f && at.z > -0.5f && at.z < 30.5f) << at.x << ", " << at.z;
    }

    player->Tap({270, 400});
    const Vec3 marker = spawner.mousePosCube->Position();
    EXPECT_GT(marker.x, 10);
    EXPECT_EQ(spawner.mousePos, marker);
    Wait(15);

    const std::vector<Boid*> birds = Scene::Get("Boids").AllInChildren<Boid>();
    ASSERT_EQ(birds.size(), 100u);
    // They circle it, since a flock never stops.
    Vec3 middle{0};
    for (const Node* member : members) {
        EXPECT_TRUE(IsNear(member->Position(), marker, 20));
        middle += member->Position() / static_cast<float>(members.size());
    }
    EXPECT_TRUE(IsNear(middle, marker, 8));
    for (const Boid* bird : birds) {
        EXPECT_LE(Length(bird->velocity), spawner.maxVelocity + 0.001f);
        EXPECT_EQ(bird->GetNode().Position().y, 0);
        for (const auto& neighbor : bird->neighbors) EXPECT_TRUE(dynamic_cast<const Boid*>(neighbor.Get()));
    }
}

TEST_F(DevScenesTest, ABoidWeighsItsNeighbourAndThePointerAndCanFlyAlone) {
    Open<BoidSpawner>("flocking");
    // Swaps the scene's spawner for one with its default weights, on which the numbers below rest.
    BoidSpawner::S() = Scene::CreateNode("Default weights").Add<BoidSpawner>();
    const FlockAgent::Members flock = Scene::FindComponent<Boid>()->boids();
    for (std::size_t i = 2; i < flock.size(); ++i) flock[i]->GetNode().Destroy();
    FlockAgent& bird = *flock[0];
    // Calls OnUpdate by hand without a frame in between, so the neighbour keeps its place from one
    // measurement to the next.
    const auto steering = [&bird](const Vec3& position) {
        bird.GetNode().SetPosition(position);
        bird.velocity = Vec3{0};
        bird.OnUpdate();
        return bird.newVelocity;
    };

    flock[1]->velocity = {0, 100, 0};
    flock[1]->GetNode().SetPosition({20, 0, 40});
    // The numbers fit one influence per axis. In x the pointer at 0 draws by 20 * 0.01; in y a
    // hundredth of the neighbour's velocity 100 is taken over; in z the neighbour draws by 40 *
    // 0.15 = 6. At 4 apart that last pull is 0.6, less 4 * 0.5 = 2 for being too close.
    EXPECT_TRUE(IsNear(steering({20, 0, 0}), {-0.2f, 1, 6})) << "the closest counts however far it is";
    flock[1]->GetNode().SetPosition({20, 0, 4});
    EXPECT_TRUE(IsNear(steering({20, 0, 0}), {-0.2f, 1, 0.6f - 2}));

    flock[1]->GetNode().Destroy();
    EXPECT_EQ(bird.boids().size(), 1u);
    // Without a neighbour only the pointer is left, and from 15 away it repels: 15 * 0.05 = 0.75.
    EXPECT_TRUE(IsNear(steering({15, 0, 0}), {0.75f, 0, 0}));
}

TEST_F(DevScenesTest, ACrowdAgentSeeksSeparatesAndAligns) {
    CrowAI& agent = Open<CrowAI>("crowd");
    Node& other = Scene::Get("Crowd").Child(1);
    const Vec3 spot{200, 0, 0};
    const auto force = [&](const Vec3& toTarget, const Vec3& toOther, float otherYaw) {
        other.SetPosition(spot + toOther);
        // Frames run here with the other in its new place, and they may move both agents, so the
        // places are set again afterwards.
        Wait(0.05f);
        agent.GetNode().SetPosition(spot);
        agent.GetNode().SetRotation(kNoRotation);
        other.SetPosition(spot + toOther);
        other.SetLocalEuler({0, otherYaw, 0});
        agent.targetTranform->SetPosition(spot + toTarget);
        agent.CalcForce();
        return agent.sumForce;
    };
    EXPECT_TRUE(IsNear(force(kForward, {50, 0, 0}, 0), {0, 0, 0}));
    EXPECT_TRUE(IsNear(force(-kForward, {50, 0, 0}, 0), {0, 0, -6}));
    EXPECT_TRUE(IsNear(force(kForward, {2, 0, 0}, 0), {-0.5f, 0, 0}));
    // The other faces along x and the agent along z, so aligning gives (1, 0, 0) - (0, 0, 1). At 5
    // apart there is no more pushing away, which at 2 apart gave 1 / 2.
    EXPECT_TRUE(IsNear(force(kForward, {5, 0, 0}, 90), {1, 0, -1}));
    EXPECT_TRUE(IsNear(force(kForward, {0, 0, 0}, 0), {0, 0, 0}));
}

TEST_F(DevScenesTest, TheRadarMeshFollowsItsValuesAndTheTestMeshIsARoundedSquare) {
    CreateMesh& chart = Open<CreateMesh>("radar");
    chart.CreatMesh();
    chart.abilityValue.assign(6, 5);
    Wait(0.1f);
    const Mesh& fan = chart.GetNode().Get<MeshRenderer>("Mesh").mesh;
    // Six values of 5 give the full length 1. The corners go clockwise from the top, the second at
    // sin 60° and cos 60°.
    EXPECT_TRUE(IsNear(fan.vertices.at(1), {0, 1, 0}));
    EXPECT_TRUE(IsNear(fan.vertices.at(2), {0.866f, 0.5f, 0}));
    // The centre is vertex 0, and the last triangle goes back from corner 6 to corner 1 to close
    // the fan.
    EXPECT_EQ(std::vector(fan.triangles.end() - 6, fan.triangles.end()), (std::vector{0, 5, 6, 0, 6, 1}));
    EXPECT_EQ(chart.line->positions.at(6), chart.line->positions[0]);

    chart.sideLength = 2;
    chart.filletRate = 0.1f;
    // Each of the four corners gets as many points as the segment says, so 4 * 5 = 20, and one
    // more vertex is the centre. The first arc runs from (0.9, 1) to (1, 0.9), a radius of 0.1.
    for (const auto& [segment, points] : {std::pair{2, 8u}, {5, 20u}}) {
        chart.segment = segment;
        chart.CreatTestMesh();
        const Mesh& square = chart.GetNode().Get<MeshRenderer>("TestMesh").mesh;
        EXPECT_EQ(square.vertices.size(), points + 1);
        EXPECT_TRUE(IsNear(square.vertices.at(1), {0.9f, 1, 0}, 0.001f));
        EXPECT_TRUE(IsNear(square.vertices.at(segment), {1, 0.9f, 0}, 0.001f));
    }
}

TEST_F(DevScenesTest, TheRadarPictureIsWhiteInsideTheChartOnly) {
    CreatePic& chart = Open<CreatePic>("radar");
    // The image counts its rows from the top and the chart from the bottom, hence 127 - y in a
    // picture 128 high.
    const auto isWhite = [&chart](int x, int y) { return chart.sprite->GetImage()->At(x, 127 - y).a == 255; };
    // Watches the first image without keeping it alive: a redraw must release it, or each change
    // would cost more memory.
    const std::weak_ptr<const Image> firstPicture = chart.sprite->GetImage();

    chart.abilityValue = {2.5f, 5, 5, 0, 0, 5};
    Wait(0.1f);
    EXPECT_TRUE(firstPicture.expired());
    EXPECT_TRUE(isWhite(100, 64));
    // The first axis points up from the centre at 64. Its value, half of 5, reaches half of 64
    // pixels, so 96 is the last white row.
    EXPECT_TRUE(isWhite(64, 96));
    EXPECT_FALSE(isWhite(64, 97));
    EXPECT_FALSE(isWhite(20, 20)) << "two empty axes side by side must not flood the picture";
}

TEST_F(DevScenesTest, AMenuCommandRunsFromTheEditor) {
    const Vec2 pictureInTree{70, 662};
    const Vec2 exportCommand{228, 768};
    options.editor = true;
    Open<CreatePic>("radar");
    for (const Vec2 at : {pictureInTree, exportCommand}) {
        Wait(0.1f);
        player->Tap(at);
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "pic1.png"));
}

TEST_F(DevScenesTest, TheExportReplacesTheFileWholeCropsALargePictureAndReportsAFailure) {
    CreatePic& chart = Open<CreatePic>("radar");
    const std::filesystem::path file = folder / "pic1.png";
    // Far longer than the picture to come. If the export only wrote over the beginning, the x's
    // would remain at the end.
    std::ofstream(file) << std::string(5'000'000, 'x');
    chart.CreatePic1();
    const std::string bytes = Assets::ReadFile(file);
    // A PNG ends with the chunk name IEND and a checksum of 4 bytes, so the name starts 8 bytes
    // from the end.
    EXPECT_EQ(bytes.substr(bytes.size() - 8, 4), "IEND");
    const Image picture = Image::Decode(bytes, "pic1.png");
    const Image& source = *Pictures::Load(chart.tex);
    EXPECT_EQ(picture.Size(), Int2(1024));
    // The crop keeps the lower left: the bottom rows of both pictures coincide.
    EXPECT_EQ(picture.At(5, 1023), source.At(5, source.Height() - 1));
    EXPECT_EQ(picture.At(1023, 511).a, 255);
    EXPECT_EQ(picture.At(1023, 0).a, 0);

    std::filesystem::remove(file);
    // A folder with something in it now stands where the file belongs, so the write has to fail.
    std::filesystem::create_directories(file / "in the way");
    chart.tex = Picture("ui/start");
    chart.CreatePic1();
    EXPECT_EQ(Logged(Log::Level::Error, "pic1.png"), 1);
}

}  // namespace
}  // namespace tarvek

/*
 * Exercises the game's shared helpers on small scenes and assets, many of them written on the
 * spot: repeats, weighted draws, named timers, two kinds of object pool, effects, sounds and
 * sprite sheets. Most tests call a helper, let frames or seconds run, and look at the nodes, the
 * calls or the sounds. A name that cannot be found leaves a trace in the diagnostics or the log,
 * which is compared as well.
 */
#include <set>
#include <utility>

#include "DataTest.h"
#include "data/Authoring.h"
#include "data/MyTools.h"
#include "data/ParticleMaker.h"
#include "data/PicAnimation.h"
#include "data/PoolManager.h"
#include "data/PoolObject.h"
#include "data/SoundPlayer.h"
#include "data/TimeSchedule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace tarvek {
namespace {

using ::testing::ElementsAre;

class ServicesTest : public DataTest {
protected:
    ServicesTest() { WriteAsset("prefabs/thing.json", R"({"name": "Thing"})"); }

    // Empties the record as it reads it, so a later call sees only what has gone missing since.
    static std::set<std::string> TakeMissingAssets() { return std::exchange(Diagnostics::Current().missingAssets, {}); }

    void Key(const char* name) {
        Input::PostKey(name);
        RunFrames(1);
    }
};

TEST_F(ServicesTest, ARepeatRunsItsCountWithOrWithoutAFirstDelay) {
    const struct {
        int count;
        bool firstDelay;
        // A count of 0 or -1 still calls once without a first delay. With one, -1 goes on for as
        // long as the owner lives.
        int callsAtOnce, callsInAll;
    } cases[] = {{3, false, 1, 3}, {3, true, 0, 3}, {0, false, 1, 1}, {-1, false, 1, 1}, {-1, true, 0, 5}};
    for (const auto& each : cases) {
        int calls = 0;
        Node& owner = Scene::CreateNode("Owner");
        MyTools::RepeatDoSomething(
            owner, 1, each.count, [&] { ++calls; }, each.firstDelay);
        EXPECT_EQ(calls, each.callsAtOnce);
        // Five and a half seconds end midway between two calls. The endless repeat has made 5 by
        // then, and the second after Destroy would bring a sixth if it outlived its owner.
        RunSeconds(5.5f);
        owner.Destroy();
        RunSeconds(1);
        EXPECT_EQ(calls, each.callsInAll) << each.count << ' ' << each.firstDelay;
    }
}

TEST_F(ServicesTest, DrawsRespectTheirWeightsAndTheirSeed) {
    std::array<int, 3> hits{};
    // Weight 1 out of 4 gives 4000 / 4 = 1000 hits. The standard deviation is about 27, so a
    // margin of 100 hardly fails by chance.
    for (int draw = 0; draw < 4000; ++draw) ++hits.at(MyTools::GetRandomIndexByWeight({1, 0, 3}));
    EXPECT_NEAR(hits[0], 1000, 100);
    EXPECT_EQ(hits[1], 0);
    EXPECT_EQ(MyTools::GetRandomIndexByWeight({0, 0}), 0);

    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = [&](int seed) {
        std::vector list = sorted;
        MyTools::RandomSort(list, seed);
        return list;
    };
    EXPECT_THAT(shuffled(5), ::testing::UnorderedElementsAreArray(sorted));
    EXPECT_EQ(shuffled(5), shuffled(5));
    // Seed 0 gives a new order on each call; two fair shuffles agree by chance once in 8! = 40320
    // pairs.
    EXPECT_NE(shuffled(0), shuffled(0));
}

TEST_F(ServicesTest, ANamedTimerIsReplacedByItsNamesakeAndMayRemoveItself) {
    TimeSchedule& schedule = *TimeSchedule::Instance();
    schedule.AddTimeSchedule(Owner::None(), "Hint", 1, [&] { heard.push_back("old"); });
    RunSeconds(0.9f);
    schedule.AddTimeSchedule(Owner::None(), "Hint", 1, [&] {
        // The callback goes on using its captures after it has removed its own timer, so they must
        // outlive the removal.
        schedule.RemoveTimeSchedule("Hint");
        heard.push_back("new");
    });
    // The old timer was due after 1 second and the new one is due after 1.9, so silence at 1.8
    // shows that the old one is gone.
    RunSeconds(0.9f);
    EXPECT_THAT(heard, ElementsAre());
    RunSeconds(3);
    EXPECT_THAT(heard, ElementsAre("new"));

    schedule.RemoveTimeSchedule("Hint");
    EXPECT_EQ(Logged(Log::Level::Info, "AddTimeSchedule Override,Already have Key:Hint"), 1);
    EXPECT_EQ(Logged(Log::Level::Error, "RemoveTimeSchedule fail,Did not find the Key:Hint"), 1);
}

TEST_F(ServicesTest, TheScenePoolGrowsAndReusesWhatComesBack) {
    Node& home = Build(R"({"PoolObject": {"poolMessage": [{"name": "Arrow", "prefab": "thing", "initCount": 2}]}})");
    PoolObject& pool = *PoolObject::Instance();
    const std::set<Node*> taken{pool.GetObject("Arrow"), pool.GetObject("Arrow"), pool.GetObject("Arrow")};
    ASSERT_EQ(taken.size(), 3u);

    Node& back = **taken.begin();
    pool.HideObject(back);
    // Hidden twice, the copy may go back into the pool only once, or two callers would later get
    // the same node. The home node is not from the pool and is left alone.
    pool.HideObject(back);
    pool.HideObject(home);
    EXPECT_FALSE(back.IsActive());
    EXPECT_EQ(back.Position().y, 1000);
    EXPECT_TRUE(home.IsActive());

    const Node& maker = ParticleMaker::Instance()->GetNode();
    Key("D");
    Key("A");
    EXPECT_EQ(back.Parent(), &maker);
    EXPECT_TRUE(back.IsActive());
    EXPECT_FALSE(taken.contains(pool.GetObject("Arrow")));
    Key("D");
    EXPECT_EQ(back.Parent(), &home);

    EXPECT_EQ(pool.GetObject("Spear"), nullptr);
    EXPECT_THAT(TakeMissingAssets(), ElementsAre("pool Spear"));
}

TEST_F(ServicesTest, AnEffectStandsWhereItWasPlayedUntilItsTimeIsUp) {
    Node& maker = Build(R"({"position": [5, 0, 0],
        "ParticleMaker": {"particleMessage": [{"name": "Puff", "prefab": "thing", "duration": 1.5}]}})");
    ParticleMaker::Instance()->Play("Puff", Vec3{1, 2, 3});
    ParticleMaker::Instance()->Play("Bang", Vec3{0});
    RunSeconds(1.45f);
    ASSERT_EQ(maker.ChildCount(), 1);
    // The effect hangs under the maker at x 5 and still stands where it was played, so the place
    // is not taken relative to the parent.
    EXPECT_EQ(maker.Child(0).Position(), (Vec3{1, 2, 3}));
    RunSeconds(0.1f);
    EXPECT_EQ(maker.ChildCount(), 0);
    EXPECT_THAT(TakeMissingAssets(), ElementsAre("effect Bang"));
}

TEST_F(ServicesTest, SoundsAreFoundInTheirOwnCategoryAndOnlyNoneStopsTheMusic) {
    const auto& music = Instantiate(Prefab{"systems/SoundPlayer"}).Get<AudioSource>("BG");
    SoundPlayer& player = *SoundPlayer::Instance();
    player.PlaySound(SoundType::BG, "Battle");
    player.PlaySound(SoundType::EFFECT, "die");
    player.PlaySound(SoundType::UI, "win");
    // This name is found among the UI sounds but not in BG, and the failed search leaves the music
    // on.
    player.PlaySound(SoundType::BG, "win");
    EXPECT_THAT(soundsPlayed, ElementsAre("Battle", "die", "win"));
    EXPECT_THAT(TakeMissingAssets(), ElementsAre("sound win"));
    EXPECT_TRUE(music.IsPlaying());
    player.PlaySound(SoundType::BG, "None");
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(ServicesTest, AFullTablePoolGivesUpItsOldestCopy) {
    WriteAsset("tables/pool.json", R"({"PoolList": [{"Name": "Coins", "Prefab": "thing", "MaxCount": 2}]})");
    PoolManager& pools = PoolManager::Instance();
    // A Ref tells when its node is destroyed, which is what the third request does to the older of
    // the two copies allowed.
    const Ref<Node> oldest = pools.GetObject(PoolName::Coins);
    Node* second = pools.GetObject(PoolName::Coins);
    EXPECT_EQ(pools.GetObject(PoolName::Coins, {1, 2, 3}, kNoRotation)->Position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(oldest);

    pools.HideObject(second);
    EXPECT_EQ(pools.GetObject(PoolName::Coins), second);
    EXPECT_EQ(pools.GetObject(PoolName::Score, Vec3{0}, kNoRotation), nullptr);
    EXPECT_EQ(Logged(Log::Level::Error, "没有这个 Score 池子！"), 1);
}

TEST_F(ServicesTest, ASpriteSheetRunsThroughItsFramesAsItsModeSays) {
    // Each digit is the picture after one more frame, so the starting picture is not seen. Once
    // holds 3, PingPong turns at both ends, PingPongOnce comes to rest at 0, and Reversal counts
    // down from 7, whose first step shows 6.
    const struct {
        const char* mode;
        int frames;
        const char* shown;
    } cases[] = {{"Once", 4, "12333333"},     {"Loop", 4, "12301230"},         {"PingPong", 4, "12321012"},
                 {"PingPong", 1, "00000000"}, {"PingPongOnce", 4, "12321000"}, {"Reversal", 8, "65432100"}};
    for (const auto& each : cases) {
        Node& node = Build(fmt::format(
            R"({{"SpriteRenderer": {{}}, "PicAnimation": {{"wrapMode": "{}", "frame": {}, "simple": 100}}}})",
            each.mode, each.frames));
        std::string shown;
        while (shown.size() < 8) {
            RunFrames(1);
            shown += node.Get<SpriteRenderer>().GetPicture().path.back();
        }
        EXPECT_EQ(shown, each.shown) << each.mode;
    }
    EXPECT_FALSE(PPTextureManage::getInstance()->LoadAtlasSprite("sheets/coin", "coin_0_b8"));
    EXPECT_EQ(Logged(Log::Level::Warn, "图片名:coin_0_b8;在图集中找不到"), 1);
}

TEST_F(ServicesTest, TheGameItselfWritesNoTable) {
    MatrixDate cell;
    ConfigFileCreate::CreatLocalFile("Drafts", "Cell", AsFields(cell));
    EXPECT_FALSE(Assets::Exists(AssetKind::Table, "Drafts/Cell"));
}

}  // namespace
}  // namespace tarvek

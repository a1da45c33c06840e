// Holds the assets to what the code asks of them, including what it asks only in rare moments of play.

#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "battle/SceneMessageConfig.h"
#include "board/MatrixEnemyConfig.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/ParticleMaker.h"
#include "data/PoolManager.h"
#include "data/PoolObject.h"
#include "data/SoundPlayer.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "support/PlayTest.h"

namespace tarvek {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Every match of a pattern in the game's sources, as the texts of its groups. There must be one.
std::set<std::vector<std::string>> InSources(const char* pattern) {
    // The patterns passed in are raw strings with the delimiter re, because they contain a
    // parenthesis followed by a quote, which would end a plain raw string.
    const std::regex regex(pattern);
    std::set<std::vector<std::string>> found;
    for (const auto& file : fs::recursive_directory_iterator(Assets::Root().parent_path() / "src")) {
        // The engine has its own sources under src, and they are left out.
        if (file.path().extension() != ".cpp" || file.path().string().find("/src/engine/") != std::string::npos)
            continue;
        const std::string code = Assets::ReadFile(file);
        // The iterators point into the file's text, which therefore has to outlive the loop.
        // Element 0 of a match is the whole of it, so the groups start at 1.
        for (std::sregex_iterator match(code.begin(), code.end(), regex), end; match != end; ++match) {
            found.emplace(match->begin() + 1, match->end());
        }
    }
    // A pattern that no longer matches anything would let its test pass without checking a thing,
    // so that counts as a failure.
    EXPECT_FALSE(found.empty()) << pattern;
    return found;
}

// Finds "$" with or without a digit, a digit in braces, and the slash: "$1/$2" gives "$1", "$2"
// and "/". A multiset compares how often each occurs but not the order, which may differ between
// languages.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex kMark(R"(\$\d?|\{\d\}|/)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), {}};
}

// Notes every path by which a node or one below it can be reached from above.
void CollectPaths(const Node& node, std::vector<std::string> fromAbove, std::set<std::string>& paths) {
    // The list holds one prefix for each ancestor to start from, and the empty one added here
    // starts at the node itself. For c in a/b/c they are "a/b/", "b/" and "", which note "a/b/c",
    // "b/c" and "c". The list is passed by value, so siblings do not add to each other's prefixes.
    fromAbove.emplace_back();
    for (std::string& path : fromAbove) {
        paths.insert(path += node.Name());
        path += '/';
    }
    for (const Node* child : node.Children()) CollectPaths(*child, fromAbove, paths);
}

// Whatever is found missing on the way fails a test as it ends.
class ContentTest : public PlayTest {
protected:
    ContentTest() {
        // The save has to be in place before the start that reads it.
        PlantVeteran();
        Start();
    }
};

TEST_F(ContentTest, BothLanguagesHaveEveryTextWithTheSamePlaceholders) {
    for (const LanguageTypeData& group : LoadTable<LanguageConfigList>("LanguageConfig").languageData) {
        std::set<std::string> names;
        for (const LanguageSingleData& text : group.content) {
            SCOPED_TRACE(group.type + "/" + text.name);
            // The insertion fails when a name occurs twice in its group.
            EXPECT_TRUE(names.insert(text.name).second);
            EXPECT_NE(text.content_Chinese, "");
            EXPECT_NE(text.content_English, "");
            EXPECT_EQ(Placeholders(text.content_Chinese), Placeholders(text.content_English));
        }
    }
    // Here the lookup itself is the check, so its result is dropped.
    for (const auto& key : InSources(R"re(Localized(?:Variant)?\(\s*"(\w+)",\s*"(\w+)")re")) Localized(key[0], key[1]);
    for (const auto& key : InSources(R"re(Show\w*Toast\("(\w+)")re")) Localized("Toast", key[0]);

    // The keys that the code puts together.
    Localized("Game", "CoinSpeedUp");
    // The argument only selects the enum. These keys never stand whole in the sources, so no
    // pattern can find them; a new key of this sort has to be added by hand.
    for (const EnumName& money : EnumNames(MoneyType{})) {
        Localized("Game", money.name);
        Localized("Toast", fmt::format("NotEnough_{}", money.name));
    }
}

TEST_F(ContentTest, EveryKindIsDescribedInBothLanguages) {
    for (const bool chinese : {false, true}) {
        // The language is an option of the start, so the game is started again for each.
        options.chinese = chinese;
        Start();
        for (const EnumName& kind : EnumNames(RoleType{})) {
            SCOPED_TRACE(kind.name);
            const auto type = static_cast<RoleType>(kind.value);
            if (type == RoleType::None) continue;
            const bool isHero = HerosConfig::IsHeroType(type);
            const RoleMessageData& record =
                isHero ? HerosMessage::Instance().GetHeroMessage(type) : RolesMessage::Instance().GetRoleMessage(type);
            EXPECT_EQ(record.type, type);
            EXPECT_TRUE(record.prefab && record.uiPrefab && !record.name.empty() && !record.tips.empty());
            if (isHero) {
                // A "$" left in the text would be a placeholder that was not filled in.
                EXPECT_THAT(HerosMessage::Instance().GetHeroSkillTips(type, 1), Not(HasSubstr("$")));
            }
        }
    }
    const auto chinese = LoadTable<HerosMessageList>("Config/HerosMessage").herosMessage;
    const auto english = LoadTable<HerosMessageList>("Config/HerosMessage_Eng").herosMessage;
    // The tables are paired by position, so both must list the heroes in the same order. A shorter
    // English table makes at() throw.
    for (std::size_t hero = 0; hero < chinese.size(); ++hero) {
        EXPECT_EQ(Placeholders(chinese[hero].skillTips), Placeholders(english.at(hero).skillTips));
    }
}

TEST_F(ContentTest, EverySoundEffectAndPoolThatTheCodeNamesExists) {
    SoundPlayer& sounds = *SoundPlayer::Instance();
    for (const auto& sound : InSources(R"re(PlaySound\(SoundType::(\w+),\s*"(\w+)")re")) {
        SoundType type{};
        // The sources give the type as a word. In quotes it is a JSON string, from which the enum
        // value can be read.
        FromJson('"' + sound[0] + '"', type);
        sounds.PlaySound(type, sound[1]);
    }
    for (const auto& effect : InSources(R"re(ParticleMaker::Instance\(\)->Play\("(\w+)")re")) {
        ParticleMaker::Instance()->Play(effect[0], Vec3{0});
    }
    for (const auto& pool : InSources(R"re(->GetObject\("(\w+)")re")) PoolObject::Instance()->GetObject(pool[0]);

    // The names that a battle passes around before it uses them.
    for (const char* sound : {"sword", "arrow1", "arrow2", "fireball", "die"})
        sounds.PlaySound(SoundType::EFFECT, sound);
    // These lists are kept by hand, since the calls that use the names have no literal for a
    // pattern to find.
    for (const char* pool : {"Arrow", "ArrowHero", "ArrowExplosion", "FireBall", "FireBallHero", "FireBallExplosion",
                             "FireBallExplosionHero", "HitEffect"}) {
        PoolObject::Instance()->GetObject(pool);
    }
}

TEST_F(ContentTest, EveryTemplateAndSceneLoadsAndHasTheNodesThatTheCodeLooksFor) {
    // This needs the scene that the fixture has started, so it comes before the loop that loads
    // the others.
    for (const auto& path : InSources(R"re("(UI Root/[\w/]*\w)")re")) EXPECT_TRUE(Scene::Find(path[0])) << path[0];
    for (const auto& name : InSources(R"re(Prefab[({]"([\w/]+)")re")) Assets::Locate(AssetKind::Prefab, name[0]);
    for (const auto& name : InSources(R"re(Picture[({]"([\w/]+)")re")) Assets::Locate(AssetKind::Picture, name[0]);

    std::set<std::string> paths;
    for (const std::string& scene : Assets::List(AssetKind::Scene)) {
        options.scene = scene;
        Start();
        // Half a second of play lets nodes that are created after the start be collected too.
        Wait(0.5f);
        for (const Node* root : Scene::Roots()) CollectPaths(*root, {}, paths);
    }
    for (const std::string& prefab : Assets::List(AssetKind::Prefab)) {
        try {
            CollectPaths(TemplateOf(Prefab(prefab)), {}, paths);
        } catch (const ContentError& failure) {
            // A window that names its menu button cannot stand alone; it has been loaded with its scene.
            EXPECT_THAT(failure.what(), HasSubstr("there is no node \"../Menu/"));
        }
    }
    // Matches a literal path given to Get, with or without a type, or as the second argument of
    // SetText or BindButton: root.Get<Panel>("Window") yields Window. A path with ".." is not
    // matched, as the dot is not among the allowed characters.
    const char* kLookUp = R"re((?:(?:\.|->|::)Get(?:<\w+>)?\(|(?:SetText|BindButton)\([^,()]+,\s*)"([\w/ ]+)"[,)])re";
    // The text does not tell from which node the search starts, so it is enough that some node can
    // be reached by that path from one above it.
    for (const auto& path : InSources(kLookUp)) EXPECT_TRUE(paths.contains(path[0])) << path[0];
}

TEST_F(ContentTest, EveryTableLoads) {
    // Each name is a prefix, so "Config/HerosMessage" also serves "Config/HerosMessage_Eng". The
    // first match decides: a name that begins with another one would have to stand before it.
    const std::pair<const char*, std::function<void(const std::string&)>> loaders[] = {
        {"LanguageConfig", LoadTable<LanguageConfigList>},    {"pool", LoadTable<ObjectPoolList>},
        {"Config/RolesConfig", LoadTable<RolesConfigList>},   {"Config/HerosConfig", LoadTable<HerosConfigList>},
        {"Config/RolesMessage", LoadTable<RolesMessageList>}, {"Config/HerosMessage", LoadTable<HerosMessageList>},
        {"Config/SceneMessage", LoadTable<SceneMessageList>}, {"Config/Matrix", MatrixEnemyConfigList::Load},
        {"MatrixEnemy", MatrixEnemyConfigList::Load},
    };
    for (const std::string& table : Assets::List(AssetKind::Table)) {
        const auto loader =
            std::ranges::find_if(loaders, [&](const auto& each) { return table.starts_with(each.first); });
        // Each table among the assets needs a loader here, so a new kind of table fails until it
        // is given one.
        ASSERT_NE(loader, std::end(loaders)) << "nothing reads " << table;
        EXPECT_NO_THROW(loader->second(table));
    }
}

}  // namespace
}  // namespace tarvek

/*
 * Checks the numbers and texts that the tables give out, partly from the game's own tables and
 * partly from small ones that a test writes before it asks for them. Stats are compared at
 * ordinary levels and beyond the ends of the range, texts in two languages and with names that are
 * not there.
 */
#include "DataTest.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "engine/core/Diagnostics.h"

namespace tarvek {
namespace {

using enum RoleType;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;
using TablesTest = DataTest;

TEST_F(TablesTest, SoldierStatsFollowTheirCurves) {
    const RolesConfig& table = RolesConfig::Instance();
    EXPECT_THAT(table.GetRoleConfig(Archer, 5), FieldsAre(None, 3.5f, 160, 12.5f, 1.5f, 320, 0.5f));
    // Levels are cut to the range: -3 reads as 1, and 12 below as 10. Shield's attack fits 10 *
    // 2^(level - 1) + 1, which is 11 at level 1 and 5121 at level 10.
    EXPECT_THAT(table.GetRoleConfig(Shield, -3), FieldsAre(None, 3, 11, 2, 1.5f, 105, 1));
    EXPECT_THAT(table.GetRoleConfig(Hero1, 5), FieldsAre(None, 1, 0, 1, 1, 100, 1));
    // Only Shield gains attack and hit points with the last level.
    EXPECT_THAT(table.GetRoleConfig(Archer, 12), FieldsAre(None, 4, 2560, 15, 1, 5120, 0.5f));
    EXPECT_THAT(table.GetRoleConfig(Shield, 10), FieldsAre(None, 3, 5121, 2, 1.5f, 51205, 1));

    EXPECT_EQ(table.GetRolePower(Archer, 10, true), 5120);
    // Power is not cut at level 10: 5 * 2^12 = 20480, here with a further factor of 9. At level 28
    // the product is beyond int, and the result stops at the largest value.
    EXPECT_EQ(table.GetRolePower(Archer, 12, false), 20480 * 9);
    EXPECT_EQ(table.GetRolePower(Archer, 0, false), 5);
    EXPECT_EQ(table.GetRolePower(Archer, 28, false), std::numeric_limits<int>::max());
    EXPECT_EQ(table.GetRoleOutCoin(Shield, 3), 14);
    EXPECT_EQ(table.GetRoleOutCoin(None, 3), 0);
    EXPECT_EQ(table.GetRolePriceBase(Archer, 2), 807);

    // Starts at -1 to show that it is written. For a type that restrains nobody it is set to 0,
    // not left at the 2.
    float bonus = -1;
    EXPECT_THAT(table.GetRestrain(Cavalry, bonus), ElementsAre(Archer, Staff));
    EXPECT_EQ(bonus, 2);
    EXPECT_THAT(table.GetRestrain(Shield, bonus), IsEmpty());
    EXPECT_EQ(bonus, 0);
}

TEST_F(TablesTest, HeroStatsAndCostsFollowTheirCurves) {
    WriteAsset("tables/Config/HerosConfig.json", R"({"heroTypeNum": 2, "heroMaxLevel": 10, "herosConfig": [
        {"heroIndex": 0, "attack": [7, 0, 0]},
        {"heroIndex": 1, "type": "Sword", "speed": [6, 0.5, 9], "attack": [20, 3.5, 9], "hp": [101, 50, 9],
         "attackDistance": [2, 4, 9], "attackGap": [2, 0.125, 9], "energyGain": [5, 3, 2], "unlockType": "Gem",
         "unlockNeed": 80, "upgradeNeedChip": [1.5, 1, 10], "upgradeNeedCoin": {"x": 2, "y": 3, "width": 1, "height": 50}}]})");
    const HerosConfig& table = HerosConfig::Instance();
    const HeroData hero = table.GetHeroConfig(1, 2);
    // The attack fits (20 + 3.5 * 2) * 1.5 = 40.5, rounded to 41. Level 11 counts as 10 there and
    // gives 82.5, so 83, while the power takes 11 as it is: 20 + 3.5 * 11 = 58.5, cut to 58.
    EXPECT_THAT(RoleData{hero}, FieldsAre(Sword, 3.5f, 41, 2.5f, 1.75f, 302, 1));
    EXPECT_THAT(hero.energyGain, ElementsAre(5, 3, 2));
    EXPECT_EQ(table.GetHeroConfig(1, 11).attack, 83);
    EXPECT_EQ(table.GetHeroPower(1, 11), 58);
    // Hero 6 has no entry and gets the numbers of the first one, whose attack is 7.
    EXPECT_EQ(table.GetHeroPower(6, 1), 7);
    EXPECT_THAT(table.GetHeroUpgradeNeed(Hero2, 3), FieldsAre(22, 12'800));
    EXPECT_EQ(table.GetHeroUpgradeNeed(Hero2, 10).coin, std::numeric_limits<int>::max());
    EXPECT_THAT(table.GetHeroUnlockNeedMessage(Hero2), FieldsAre(HeroUnlockType::Gem, 80));
}

TEST_F(TablesTest, TextsComeInTheHostsLanguageWithTheirValues) {
    WriteAsset("tables/LanguageConfig.json", R"({"languageData": [
        {"type": "UI", "content": [{"name": "Twice", "content_Chinese": "$1和$1", "content_English": "$1 or $1: $0"}]},
        {"type": "UI", "content": [{"name": "Pick", "content_English": "first/second $0"}]}]})");
    EXPECT_EQ(Localized("UI", "Twice", 5000, "x"), "x or x: 5000");
    EXPECT_EQ(Localized("UI", "Twice"), "$1 or $1: $0");
    // The text is split at its slash before the value goes in, so the slash in 1/2 splits nothing.
    EXPECT_EQ(LocalizedVariant("UI", "Pick", 1, "1/2"), "second 1/2");
    EXPECT_EQ(LocalizedVariant("UI", "Pick", 2), "");

    EXPECT_EQ(Localized("ui", "Twice"), "");
    EXPECT_THAT(std::exchange(Diagnostics::Current().missingTexts, {}), ElementsAre("ui/Twice"));

    hostFields["LanguageZh"] = "true";
    // The language is settled at the start, so the new host field needs a restart.
    Restart();
    EXPECT_EQ(Localized("UI", "Twice", 0, "甲"), "甲和甲");
    EXPECT_EQ(RolesMessage::Instance().GetRoleMessage(Archer).name, "弓兵");
    EXPECT_EQ(RolesMessage::Instance().GetRoleMessage(None).type, Shield);
}

TEST_F(TablesTest, SkillNumbersAreCutToOneDecimal) {
    WriteAsset("tables/Config/HerosMessage_Eng.json",
               R"({"herosMessage": [{"type": "Hero1", "prefab": "heroes/Hero1", "uiPrefab": "heroes/Hero1_Card",
                    "skillTips": "$0 $1 $2"}]})");
    GameCallbacks::Current().heroSkillValues.Set(Owner::None(), [](const Prefab&, int level) {
        return std::vector{8.36f, 10.0f * static_cast<float>(level), -0.05f};
    });
    // Numbers are cut downwards, not rounded: 8.36 gives 8.3 and -0.05 gives -0.1. A whole number
    // such as 30 is shown without a decimal.
    EXPECT_EQ(HerosMessage::Instance().GetHeroSkillTips(Hero1, 3), "8.3 30 -0.1");
    EXPECT_EQ(HerosMessage::Instance().GetHeroSkillTips(Hero2, 3), "");
}

}  // namespace
}  // namespace tarvek

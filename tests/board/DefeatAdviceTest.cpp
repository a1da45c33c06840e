#include <gmock/gmock.h>

#include <functional>

#include "board/DefeatAdvice.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/RolesMessage.h"
#include "support/BoardTest.h"

namespace tarvek {
namespace {

using enum RoleType;

std::string Name(RoleType kind) {
    return RolesMessage::Instance().GetRoleMessage(kind).name;
}

// Each kind's best level, Shield first; 0 keeps a kind locked.
std::string BestLevels(std::vector<int> levels) {
    std::string rows;
    for (std::size_t kind = 0; kind < levels.size(); ++kind) {
        rows += fmt::format("{}{{\"type\":{},\"buyTime\":0,\"unlockLevel\":{}}}", rows.empty() ? "" : ",", kind,
                            levels[kind]);
    }
    return "[" + rows + "]";
}

class DefeatAdviceTest : public BoardTest {
protected:
    DefeatAdviceTest() { PlantVeteran(); }

    std::string AdviceFor(const Units& board, std::map<std::string, std::string> save, RoleType victor = Shield) {
        Quit();
        PlantBoard(board);
        PlantSave(save);
        StartAndSettle();
        return DefeatAdvice(victor);
    }
};

// The free remedies come before those that cost coins, and those before what takes more building; only the kinds he
// can recruit are named.
TEST_F(DefeatAdviceTest, NamesTheRemedyThatHelpsMostAndOnlyKindsHeCanRecruit) {
    const std::string poor = "0";
    // Archers may be recruited, horsemen and the rest not yet. The shields' next cell is two levels off, the archers'
    // one.
    const std::string archers = BestLevels({5, 4, 0, 0, 0});
    struct Case {
        const char* what;
        Units board;
        std::map<std::string, std::string> save;
        // Texts are looked up in a running game.
        std::function<std::string()> advice;
    };
    const std::vector<Case> cases = {
        {"a pair to merge, though an archer stands in front too",
         {{1, {Archer, 2}}, {2, {Shield, 3}}, {6, {Shield, 3}}},
         {{"Coin", poor}, {"RoleBuyMessage", archers}},
         [] { return Localized("Game", "LoseMerge", Name(Shield), 3); }},
        {"an archer ahead of a shield",
         {{1, {Archer, 2}}, {2, {Shield, 3}}, {3, {Shield, 1}}, {6, {Shield, 4}}, {7, {Archer, 3}}, {8, {Shield, 2}}},
         {{"Coin", poor}, {"RoleBuyMessage", archers}},
         [] { return Localized("Game", "LoseFrontRow", Name(Archer), Name(Shield)); }},
        {"shields in front, archers behind: an empty cell and coins for the card",
         {{1, {Shield, 2}}, {6, {Archer, 3}}},
         {{"Coin", "100000"}, {"RoleBuyMessage", archers}, {"RoleCard", R"({"type":1,"level":1,"typeIndex":0})"}},
         [] { return Localized("Game", "LoseRecruit", Name(Archer)); }},
        {"the same with no coins: the nearest cell, of the archers",
         {{1, {Shield, 2}}, {6, {Archer, 3}}},
         {{"Coin", poor}, {"RoleBuyMessage", archers}},
         [] { return Localized("Game", "LoseCell", Name(Archer), 5); }},
        {"a level-2 player, shields alone: the shields' first cell",
         {{1, {Shield, 1}}, {2, {Shield, 2}}},
         {{"Coin", poor}, {"SceneLevel", "2"}, {"RoleBuyMessage", BestLevels({2, 0, 0, 0, 0})}},
         [] { return Localized("Game", "LoseCell", Name(Shield), 3); }}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string advice = AdviceFor(test.board, test.save);
        EXPECT_EQ(advice, test.advice());
    }
}

TEST_F(DefeatAdviceTest, AHeroHeCanRaiseComesBeforeCellsAndCards) {
    PlantFirstHero(3, false);
    const std::string advice =
        AdviceFor({{1, {Shield, 2}}, {6, {Archer, 3}}},
                  {{"Coin", "100000000"}, {"Chip", "1000"}, {"RoleBuyMessage", BestLevels({4, 4, 0, 0, 0})}});
    EXPECT_EQ(advice, Localized("Game", "LoseHero", HerosMessage::Instance().GetHeroMessage(Hero1).name, 4));
}

// With every cell open, what is left is to recruit what beats the enemy that held, if he can.
TEST_F(DefeatAdviceTest, TheCounterToTheEnemyIsNamedOnlyWhenHeCanRecruitIt) {
    const Units board = {{1, {Shield, 9}}, {6, {Archer, 9}}};
    const std::map<std::string, std::string> poor = {{"Coin", "0"}};
    auto withSwords = poor, withoutSwords = poor;
    withSwords["RoleBuyMessage"] = BestLevels({9, 9, 9, 9, 9});
    withoutSwords["RoleBuyMessage"] = BestLevels({9, 9, 0, 0, 9});
    const std::string advice = AdviceFor(board, withSwords, Cavalry);
    EXPECT_EQ(advice, Localized("Game", "LoseCounter", Name(Sword), Name(Cavalry)));
    const std::string without = AdviceFor(board, withoutSwords, Cavalry);
    EXPECT_EQ(without, Localized("Game", "LoseKeepBuilding"));
}

}  // namespace
}  // namespace tarvek

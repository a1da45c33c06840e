/*
 * Checks the window that reveals drawn cards and announces unlocks, by playing it as a player
 * would. The fixture plants a save and starts the game, so each test begins in a settled scene.
 * From there a test taps the recruit button or calls the card control directly, lets game time
 * run, and compares the scene's nodes with the money and the units on the board. The waits are
 * part of the checks, as the reveal is timed.
 */
#include "data/LanguageConfig.h"
#include "ui/CardUI.h"
#include "ui/WindowTest.h"

namespace tarvek {
namespace {

class CardWindowTest : public WindowTest {
protected:
    CardWindowTest() {
        // The 60 gems pay for one redraw at 50 and leave 10, too few for a second.
        PlantSave({{"Coin", "1000000"}, {"Gem", "60"}});
        StartAndSettle();
    }

    static std::size_t Squads() { return UnitsOn().size(); }
    int Figures() const { return Scene::Get(card + "/Forward/ModelPic/ModelPoint").ChildCount(); }

    const std::string draw = "UI Root/CardWindow/ShowCardWindow";
    const std::string card = "UI Root/CardWindow/Card";
};

TEST_F(CardWindowTest, ButtonsWaitForTheRevealAndARedrawPlaysItAgain) {
    const auto squads = Squads();
    Tap(kRecruit);
    // The first pass sees the recruited card, which cost no gems. The tap that ends it redraws, 60
    // - 50 = 10, and the one that ends the second pass is refused.
    for (const int gemsLeft : {60, 10}) {
        Wait(0.7f);
        EXPECT_EQ(Data().Gem(), gemsLeft);
        EXPECT_TRUE(Scene::Get(card + "/Back").IsActive());
        EXPECT_EQ(Text(card + "/Forward/ModelPic/Icon"), "");
        Wait(0.5f);
        EXPECT_FALSE(CanTap(draw + "/Confirm_Button"));
        Wait(0.5f);
        EXPECT_FALSE(Scene::Get(card + "/Back").IsActive());
        EXPECT_EQ(Text(card + "/Forward/ModelPic/Icon"), "a");
        EXPECT_EQ(Figures(), 1);
        EXPECT_EQ(Scene::Get(card).LocalPosition(), Vec3(0, 120, 0));
        Tap(draw + "/Reroll_Button");
    }
    EXPECT_TRUE(Shows(Localized("Toast", "NotEnough_Gem")));

    // Looked up once, because the first tap may already close the window. The second tap hits the
    // same spot and must not place another squad.
    const Vec2 confirm = player->At(Scene::Get(draw + "/Confirm_Button"));
    player->Tap(confirm);
    player->Tap(confirm);
    Wait(0.3f);
    EXPECT_EQ(Squads(), squads + 1);
    EXPECT_FALSE(IsOpen(draw) || IsOpen(card));
}

TEST_F(CardWindowTest, TheBackdropAndTheFrontButtonEachPlaceTheCardDuringItsReveal) {
    const auto squads = Squads();
    Tap(kRecruit);
    Tap(draw + "/BugCard_Button");
    EXPECT_EQ(Squads(), squads + 1);
    Tap(draw + "/Mask");
    Wait(2);
    EXPECT_EQ(Squads(), squads + 2);
    EXPECT_FALSE(IsOpen(draw));
    EXPECT_EQ(Figures(), 0);
}

// A soldier level's coins come with the unlock, before its turn in the window.
TEST_F(CardWindowTest, UnlocksAreShownInTurnAndEachIsPaidOnce) {
    const std::string window = "UI Root/CardWindow/UnlockWindow";
    const std::int64_t reward = Data().GetUnlockRoleLevelReward(RoleType::Archer, 10);
    CardUI& cards = *Ui().cardControl;
    cards.UnlockGrid(7);
    cards.UnlockHero(RoleType::Hero2);
    // Read after the first two unlocks, so that the difference holds the level's reward alone.
    const std::int64_t coins = Data().Coin();
    cards.UnlockLevel(RoleType::Archer, 10);
    EXPECT_EQ(Data().Coin() - coins, reward);
    Wait(0.3f);
    // Calls the handler directly, so that no game time passes between the two readings of the
    // coins.
    const auto confirmPays = [&] {
        const std::int64_t before = Data().Coin();
        Scene::Get<TapArea>(kConfirmUnlock).onClick();
        return Data().Coin() - before;
    };

    EXPECT_TRUE(Scene::Get(window + "/Title/gridCard").IsActive());
    EXPECT_FALSE(Scene::Get(window + "/Reward").IsActive());
    Tap(kConfirmUnlock);
    EXPECT_EQ(Text(card + "/Forward/LevelLabel"), "");
    EXPECT_EQ(Figures(), 1);
    EXPECT_EQ(confirmPays(), 0);
    EXPECT_EQ(Text(card + "/Forward/LevelLabel"), "LV.10");
    EXPECT_EQ(Text(window + "/Reward/num"), UIManager::ToUINumString(reward, 1));
    EXPECT_EQ(Figures(), 9);
    EXPECT_EQ(confirmPays(), 0);
    // One click more than there are unlocks: the tap passed the grid, the first call the hero, the
    // second the level.
    EXPECT_EQ(confirmPays(), 0);
    Wait(0.3f);
    EXPECT_FALSE(IsOpen(window));
}

}  // namespace
}  // namespace tarvek

/*
 * Takes heroes through their whole course in the hero window: obtained, upgraded, placed on the
 * board, recalled, and revived in battle. Two scenes offer that window in different forms, a
 * roster with one hero selected and a list whose cards open pop-ups, and each has a fixture built
 * on a common base. The tests set up money and levels through the save or the game data, then tap
 * the nodes and check both the window and the data. The battle part comes last in a test and needs
 * the hero on the board.
 */
#include <algorithm>

#include "battle/Hero.h"
#include "battle/HeroMessageLink.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Label.h"
#include "ui/HeroSheet.h"
#include "ui/WindowTest.h"

namespace tarvek {
namespace {

// Both scenes use the same names for these nodes, so the paths and the helpers of the base serve
// either.
const std::string kWindow = "UI Root/HeroWindow/Window";
const std::string kDetail = "UI Root/HeroWindow/DetailWindow";
const std::string kMenuButton = "UI Root/Menu/Hero_Button";

class HeroWindowTest : public WindowTest {
protected:
    // At a level where every hero is available.
    void StartWithHeroes(const std::string& scene) {
        options.scene = scene;
        PlantSave({{"SceneLevel", "60"}});
        StartAndSettle();
        ConfirmUnlocks();
    }

    static Node& Card(int index) { return Scene::Get(kWindow + "/HeroList/UIGrid").Child(index); }
    static std::string Counter() { return Scene::Get<Label>(kWindow + "/BackGround/Message/HeroNum").Text(); }

    static bool OnBoard(RoleType type) { return std::ranges::count(Data().MatrixDateList(), type, &MatrixDate::type); }

    // Gives the lowest index of a hero who costs this kind of money; free heroes are passed over
    // whatever their cost says. There must be such a hero, as nothing else ends the search.
    static int FirstHeroSoldFor(MoneyType money) {
        int index = 0;
        while (HeroSheet(index).cost.free || HeroSheet(index).cost.money != money) ++index;
        return index;
    }

    // Starts a battle, strikes the hero down and revives him by a video. He must already be on the
    // board, and no window may cover the fight button. A failed ASSERT leaves only this helper and
    // not the test that calls it.
    void ExpectHeroFallsAndIsRevived() {
        Tap(kFight);
        // Nobody else may fall, or the battle would be over before the video.
        for (Node* root : Scene::Roots()) {
            for (Soldier* unit : root->AllInChildren<Soldier>()) unit->hp = 1'000'000;
        }
        Wait(3);
        Node& panel = Scene::Get("UI Root/HeroSkill").Child(1);
        const Ref<Hero> hero = panel.Get<HeroMessageLink>().linkRole;
        // Scaled from his own hp, so that the blow is deadly at any level.
        hero->Damage(10 * hero->hp);
        Wait(0.2f);
        ASSERT_FALSE(hero->CheckLive());
        Tap(panel.Get("Revive_Button").Path());
        // He is alive again only once the video has paid, so this waits for it instead of checking
        // at once.
        WaitUntil([&] { return hero->CheckLive(); }, 4);
    }
};

class RosterTest : public HeroWindowTest {
protected:
    // Goes from card to neighbouring card until the wanted one is selected, with time for the list
    // to settle after each tap. It counts from card 0, the one selected when the window opens, so
    // Select(0) does nothing.
    void Select(int index) {
        for (int i = 1; i <= index; ++i) {
            Tap(Card(i).Path());
            Wait(0.5f);
        }
    }
    static Color FigureTint() { return Scene::Get(kWindow + "/HeroModel").FindInChildren<Drawable>()->GetColor(); }

    const std::string obtain = kWindow + "/Button/Unlock_Button";
    const std::string upgrade = kWindow + "/Button/Upgrade_Button";
    const std::string control = kWindow + "/Button/Control_Button";
};

TEST_F(RosterTest, TheFirstHeroIsThereAtOnceAndADragSelectsAnother) {
    StartAndSettle();
    Tap(kMenuButton);
    EXPECT_TRUE(Shows(HeroSheet(0).message.describe));
    // In a new game the first hero is not yet available: he is shown as a black figure, and none
    // of the buttons can be tapped.
    EXPECT_EQ(FigureTint(), kBlack);
    EXPECT_FALSE(CanTap(obtain) || CanTap(upgrade) || CanTap(control));
    EXPECT_TRUE(IsOpen("UI Root/MoneyMessage/Chip"));

    // Done with the window open, which has to recolour the figure by itself.
    Data().UnlockHero(RoleType::Hero1);
    EXPECT_NE(FigureTint(), kBlack);
    Wait(0.3f);
    ConfirmUnlocks();

    player->Press(player->At(Card(2)));
    player->Move(player->At(Card(1)));
    player->Move(player->At(Scene::Get(kWindow + "/HeroList")));
    // The finger rests before it lifts, so the release adds no swing and the dragged card is the
    // one that ends in the middle.
    Wait(0.5f);
    player->Release();
    Wait(1);
    EXPECT_TRUE(Shows(HeroSheet(2).message.describe));
    EXPECT_NEAR(Card(2).Position().x, 0, 1);
    EXPECT_FLOAT_EQ(Card(2).LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(Card(0).LocalScale().x, 0.5f);
    EXPECT_EQ(Scene::Get(kWindow + "/Page/Marker").Position(), Scene::Get(kWindow + "/Page/Dots").Child(2).Position());
    // The figure of the hero selected before has to be gone, or two would stand in the same place.
    EXPECT_EQ(Scene::Get(kWindow + "/HeroModel/ModelNode").ChildCount(), 1);
}

// The window shows a hero not yet obtained at level 1, his skill included, and he comes at level 1.
TEST_F(RosterTest, TheSkillTextBeforeAHeroIsObtainedIsTheOneHeHasOnceObtained) {
    StartWithHeroes("game");
    Tap(kMenuButton);
    const std::string skill = kWindow + "/Message/Skill/skilldescript";
    const std::string atLevelOne = HerosMessage::Instance().GetHeroSkillTips(RoleType::Hero1, 1);
    EXPECT_EQ(Text(skill), atLevelOne);
    Tap(obtain);
    // An ASSERT, because comparing the text below with that of level 1 means nothing at another
    // level.
    ASSERT_EQ(Data().GetHeroCardMessage(RoleType::Hero1).level, 1);
    EXPECT_EQ(Text(skill), atLevelOne);
}

TEST_F(RosterTest, AHeroIsObtainedUpgradedPlacedRecalledAndRevived) {
    StartWithHeroes("game");
    Tap(kMenuButton);
    Tap(obtain);
    // Without chips there is no upgrade to tap, and the control button stands alone in the middle.
    // Once there are enough chips it moves aside to 250, even with no coins left.
    EXPECT_FALSE(CanTap(upgrade));
    EXPECT_EQ(Scene::Get(control).LocalPosition().x, 0);

    const HeroSheet::Cost cost = HeroSheet(0).cost;
    Data().AddChip(cost.chips + 1);
    Data().UseCoin(Data().Coin());
    EXPECT_EQ(Scene::Get(control).LocalPosition().x, 250);
    Tap(upgrade);
    EXPECT_TRUE(Shows(Localized("Toast", "NotEnough_Coin")));
    // The refused upgrade must not take the chips either. The one chip too many shows afterwards
    // that exactly the price was taken.
    EXPECT_EQ(Data().Chip(), cost.chips + 1);

    Data().AddCoin(cost.amount);
    Tap(upgrade);
    EXPECT_EQ(Text(kWindow + "/Level/Level/LevelLabel"), "LV.2");
    EXPECT_EQ(Data().Chip(), 1);
    // Only an upper bound, so that coins earned in the meantime do not matter.
    EXPECT_LT(Data().Coin(), cost.amount);

    // The same button places and recalls in turn, and closes the window each time. The restart
    // shows that the change was saved. The last pass leaves the hero on the board, as the battle
    // at the end needs.
    for (const bool placed : {true, false, true}) {
        Tap(control);
        EXPECT_FALSE(IsOpen(kWindow) || IsOpen("UI Root/MoneyMessage/Chip"));
        Restart();
        EXPECT_EQ(OnBoard(RoleType::Hero1), placed);
        EXPECT_EQ(Counter(), placed ? "(1/1)" : "(0/1)");
        Tap(kMenuButton);
    }
    Tap(kWindow + "/Close_Button");
    EXPECT_THAT(Analytics(), testing::IsSupersetOf({Click("武将_解锁_0"), Click("武将_升级_0"), Click("武将_控制_0"),
                                                    Click("武将_关闭")}));
    ExpectHeroFallsAndIsRevived();
}

TEST_F(RosterTest, ASecondHeroNeedsAnEleventhCell) {
    StartWithHeroes("game");
    // Both heroes are given directly, since the test is about room on the board and not about
    // buying.
    for (const RoleType hero : {RoleType::Hero1, RoleType::Hero2}) Data().ChangeHeroLevel("set", hero, 1);
    Tap(kMenuButton);
    Tap(control);
    Tap(kMenuButton);
    Select(1);
    // Adds one cell at a time. Each refusal leaves the window open on the second hero, so the
    // button can be tapped again. A new cell brings an unlock window, which has to be confirmed
    // before the next tap.
    while (Data().GridOpenNumTotal() < 11) {
        Tap(control);
        EXPECT_TRUE(Shows(Localized("Toast", "HeroGrid_Fail_FullHero")));
        Data().AddGridNumImmediate();
        Wait(0.3f);
        ConfirmUnlocks();
    }
    Tap(control);
    EXPECT_TRUE(OnBoard(RoleType::Hero2));
    EXPECT_EQ(Counter(), "(2/2)");
}

TEST_F(HeroWindowTest, TheSkillBarKeepsItsButtonsCentred) {
    PlantFirstHero(1, true);
    PlantBoard({{2, {RoleType::Hero1, 1}}});
    StartAndSettle();
    Hero& hero = *Scene::FindComponent<Hero>();
    // Waits until the buttons have moved to their places, then lists the x of the active ones;
    // hidden children do not count.
    const auto places = [&] {
        Wait(0.6f);
        std::vector<float> xs;
        for (const Node* button : Scene::Get("UI Root/HeroSkill").Children()) {
            if (button->IsActive()) xs.push_back(button->LocalPosition().x);
        }
        return xs;
    };
    for (int i = 0; i < 3; ++i) Ui().SkillBtnDisplay(true, i, hero);
    EXPECT_THAT(places(), testing::ElementsAre(-300, 0, 300));
    // The buttons stand 300 apart around the middle, so two are left at -150 and 150. No button
    // was shown for index 7, and hiding it must change nothing.
    for (const int gone : {1, 7}) Ui().SkillBtnDisplay(false, gone, hero);
    EXPECT_THAT(places(), testing::ElementsAre(-150, 150));
}

TEST_F(RosterTest, LackingGemsBringsTheGemOffer) {
    StartWithHeroes("game");
    const int index = FirstHeroSoldFor(MoneyType::Gem);
    Tap(kMenuButton);
    Select(index);
    Tap(obtain);
    EXPECT_FALSE(HeroSheet(index).IsOwned());
    Tap("UI Root/AddMoneyWindow/Close_Button");

    // Adds exactly the price to a save without gems, so nothing may be left after the purchase.
    Data().AddGem(HeroSheet(index).cost.amount);
    Tap(obtain);
    EXPECT_TRUE(HeroSheet(index).IsOwned());
    EXPECT_EQ(Data().Gem(), 0);
}

// The same window in the scene with the list, opened before each test.
class HeroListTest : public HeroWindowTest {
protected:
    HeroListTest() {
        StartWithHeroes("game-hero-list");
        Tap(kMenuButton);
    }

    void TapOnCard(int index, const std::string& path = "") {
        Tap(Card(index).Get(path).Path());
        Wait(0.5f);
    }
    // A pop-up counts as open when its message button can really be tapped, not merely when it
    // exists.
    bool PopUpOpen(int index) const { return CanTap(Card(index).Get("Select/Message_Button").Path()); }
    static bool RedDot() { return Scene::Get(kMenuButton + "/notice").IsActive(); }
};

TEST_F(HeroListTest, OnePopUpIsOpenAtATime) {
    TapOnCard(0);
    EXPECT_TRUE(PopUpOpen(0));
    TapOnCard(1);
    EXPECT_TRUE(PopUpOpen(1));
    EXPECT_FALSE(PopUpOpen(0));
    TapOnCard(1);
    EXPECT_FALSE(PopUpOpen(1));

    // The window is closed with a pop-up still open. Opened again, it must show none, and the card
    // must be back at depth 0.
    TapOnCard(1);
    Tap(kWindow + "/Close_Button");
    Tap(kMenuButton);
    EXPECT_FALSE(PopUpOpen(1));
    EXPECT_EQ(Card(1).Get<Widget>().depth, 0);
}

TEST_F(HeroListTest, AHeroIsObtainedUpgradedPlacedRecalledAndRevived) {
    // The dot says that some hero can be obtained or upgraded. It goes out with the purchase and
    // returns once both the coins and the chips for the next level are there.
    EXPECT_TRUE(RedDot());
    TapOnCard(0);
    TapOnCard(0, "Select/Buy_Button");
    EXPECT_FALSE(RedDot());
    EXPECT_EQ(Card(0).Get<Widget>("Select/SelectBackground").Height(), 890);

    Data().AddCoin(HeroSheet(0).cost.amount);
    Data().AddChip(HeroSheet(0).cost.chips);
    EXPECT_TRUE(RedDot());
    TapOnCard(0, "Select/Message_Button");
    Tap(kDetail + "/Button/Buy_Button");
    EXPECT_EQ(Text(kDetail + "/Card/Level/Level/LevelLabel"), "LV.2");
    Tap(kDetail + "/Button/Control_Button");
    EXPECT_TRUE(OnBoard(RoleType::Hero1));
    EXPECT_FALSE(IsOpen(kDetail) || IsOpen(kWindow));

    // The hero was just placed from the detail window, so the first pass recalls him and the
    // second puts him back for the battle. The window closes each time, which is why each pass
    // opens it and the pop-up anew.
    for (const bool placed : {false, true}) {
        Tap(kMenuButton);
        TapOnCard(0);
        TapOnCard(0, "Select/Control_Button");
        EXPECT_EQ(OnBoard(RoleType::Hero1), placed);
    }
    EXPECT_THAT(Analytics(), testing::IsSupersetOf({Click("武将_选择_0"), Click("武将_购买_0"), Click("武将_信息_0"),
                                                    Click("武将_控制_0")}));
    ExpectHeroFallsAndIsRevived();
}

TEST_F(HeroListTest, LackingGemsBringsOnlyTheMessage) {
    const int index = FirstHeroSoldFor(MoneyType::Gem);
    TapOnCard(index);
    TapOnCard(index, "Select/Buy_Button");
    // Unlike the roster, the list answers with a message alone and opens no offer.
    EXPECT_TRUE(Shows(Localized("Toast", "NotEnough_Gem")));
    EXPECT_FALSE(IsOpen("UI Root/AddMoneyWindow"));
}

}  // namespace
}  // namespace tarvek

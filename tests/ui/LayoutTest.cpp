/*
 * Fills the screens with the widest values that the game has to show and checks that text and
 * controls still fit. A test starts the game through StartRich, brings up one window or state
 * after another, and calls ExpectAllInPlace after each, which reads the live scene. The hero tests
 * share ExpectHeroInPlace and hand it their own way of redrawing the window. Language and screen
 * height come from the test parameter, so they must reach the options before the game starts.
 */
#include "battle/SceneMessageConfig.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/RolesMessage.h"
#include "engine/widgets/ScrollList.h"
#include "ui/CardUI.h"
#include "ui/HeroUI.h"
#include "ui/WindowTest.h"

namespace tarvek {
namespace {

// The widest that a shortened amount and a plain one get in play.
constexpr std::int64_t kWidestAmount = 999'999'999'999'999'000;
constexpr int kWidestCount = 9'999'999;
constexpr float kBannerHeight = 168;

// In Chinese or English, on the shortest or the tallest screen.
class LayoutTest : public WindowTest, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // The options and the save are both set before StartAndSettle, so that the game starts with
    // them. Chip, Gem and ShopToken get the plain count, and Coin the amount that is shortened for
    // display.
    void StartRich(const std::string& scene) {
        options.scene = scene;
        options.chinese = std::get<0>(GetParam());
        options.size = {540, std::get<1>(GetParam())};
        const std::string count = std::to_string(kWidestCount);
        PlantSave({{"Coin", std::to_string(kWidestAmount)}, {"Gem", count}, {"Chip", count}, {"ShopToken", count}});
        StartAndSettle();
    }

    void ExpectAllInPlace() {
        // The pause gives a window that has just been asked for time to show up before its labels
        // are gathered.
        Wait(0.3f);
        for (const VisibleLabel& label : VisibleLabels()) {
            EXPECT_TRUE(label.fits) << label.node->Path() << ": " << label.text;
        }
        // A control must end above the lowest 168 units of the screen, the height kept for the
        // banner. What lies in a ScrollList is exempt, since the player can scroll it up, and so
        // are nodes named Mask.
        for (const ReachableControl& control : ReachableControls()) {
            if (control.node->Name() == "Mask") continue;
            const float foot = control.node->ToWorld({control.node->Get<TapArea>().LocalRect().min, 0}).y;
            const bool scrolls = control.node->FindInParents<ScrollList>();
            EXPECT_TRUE(scrolls || foot >= WidgetRoot::ScreenRect().min.y + kBannerHeight) << control.node->Path();
        }
    }

    // Takes a hero through every state that his window can show.
    void ExpectHeroInPlace(int index, const Action& redraw) {
        // The first look is at the hero before UnlockHero, so a caller must pass one that is still
        // locked to have that state covered.
        const RoleType type = HerosConfig::GetRoleTypeByHeroIndex(index);
        redraw();
        ExpectAllInPlace();
        Data().UnlockHero(type);
        const int top = HerosConfig::Instance().MaxLevel();
        // The lowest level, the last one that can still be raised, and the highest. With a top of
        // 30 these are 0, 29 and 30. The level is changed in the data, hence the redraw before
        // each check.
        for (const int level : {0, top - 1, top}) {
            Data().ChangeHeroLevel("set", type, level);
            redraw();
            ExpectAllInPlace();
        }
        ConfirmUnlocks();
    }
};

TEST_P(LayoutTest, TheMainScreenAndItsWindows) {
    StartRich("game");
    Ui().UpdateSceneLevel(9999, kWidestAmount, 999);
    Ui().UpdatePower(kWidestCount, kWidestCount);
    Ui().UpdateCoin(kWidestAmount, kWidestAmount);
    Tap("UI Root/Menu/SceneTips/Toggle");
    const SceneMessageConfig& fields = SceneMessageConfig::Instance();
    // One counter runs through every pair of scene and weather. With 4 scenes, i = 6 gives scene 2
    // and weather 1.
    for (int i = 0; i < fields.GetSceneNum() * fields.GetWeatherNum(); ++i) {
        Ui().ChangeSceneTips(fields.GetScene(i % fields.GetSceneNum()), fields.GetWeather(i / fields.GetSceneNum()));
        ExpectAllInPlace();
    }

    Ui().GameEndWindowDisplay(true, true, kWidestAmount, kWidestCount, kWidestCount, "");
    ExpectAllInPlace();
    // The longest defeat tips, with the longest names.
    const auto name = [](RoleType type) { return RolesMessage::Instance().GetRoleMessage(type).name; };
    const std::string hero = HerosMessage::Instance().GetHeroMessage(RoleType::Hero1).name;
    for (const std::string& tip :
         {Localized("Game", "LoseFrontRow", name(RoleType::Archer), name(RoleType::Shield)),
          Localized("Game", "LoseMerge", name(RoleType::Shield), 10), Localized("Game", "LoseHero", hero, 10),
          Localized("Game", "LoseCounter", name(RoleType::Sword), name(RoleType::Cavalry))}) {
        Ui().GameEndWindowDisplay(true, false, kWidestAmount, 0, 0, tip);
        ExpectAllInPlace();
    }
    Ui().AddGridOpen();
    ExpectAllInPlace();
    // The enum's value picks the currency of the offer, and its name is what the reward popup
    // takes, so a new currency is covered without a change here.
    for (const EnumName& money : EnumNames(MoneyType{})) {
        Ui().AddMoney(static_cast<MoneyType>(money.value), kWidestAmount);
        Ui().RewardTipsDisplay(true, money.name, kWidestAmount);
        ExpectAllInPlace();
    }
    // These four calls share one check, so their texts are measured while they are up together.
    // The times are a whole day and an hour, in seconds.
    Ui().SetOfflineReward(kWidestAmount, 86400);
    Ui().RewardTipsDisplay(true, "CoinSpeedUp", 3600);
    UIManager::ToastButtonWindow(Localized("Toast", "RewardAdShowFail"));
    UIManager::Toast(Localized("Toast", "ClearGrid_Fail_Hero"), 1);
    ExpectAllInPlace();
}

TEST_P(LayoutTest, EveryCard) {
    StartRich("game");
    for (RoleType kind : {RoleType::Shield, RoleType::Archer, RoleType::Staff, RoleType::Sword, RoleType::Cavalry}) {
        Ui().cardControl->ShowCardWindow(kind, 10);
        Wait(2);
        ExpectAllInPlace();
    }
}

TEST_P(LayoutTest, EveryHeroInTheRoster) {
    StartRich("game");
    Tap("UI Root/Menu/Hero_Button");
    Node& cards = Scene::Get("UI Root/HeroWindow/Window/HeroList/UIGrid");
    for (int i = 0; i < cards.ChildCount(); ++i) {
        // The hero's index doubles as the index of his card in the grid, so both must keep the
        // same order.
        ExpectHeroInPlace(i, [&] { cards.Get<SnapToCenter>().CenterOn(cards.Child(i)); });
    }
}

TEST_P(LayoutTest, EveryHeroInTheList) {
    StartRich("game-hero-list");
    Tap("UI Root/Menu/Hero_Button");
    HeroUI& list = Scene::Get<HeroUI>("UI Root/HeroWindow");
    for (int i = 0; i < HerosConfig::Instance().TypeNum(); ++i) {
        list.HeroCardSelect(i);
        ExpectHeroInPlace(i, [&] { list.ShowHeroDetailMessage(i); });
    }
}

// Two languages by two heights make four runs of each test above.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, testing::Combine(testing::Bool(), testing::Values(960, 1200)));

}  // namespace
}  // namespace tarvek

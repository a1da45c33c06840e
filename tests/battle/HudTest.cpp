/*
 * Plays short battles and checks what the player sees of them: bars, numbers and plates over the
 * units, and the panel that launches and revives a hero. The display follows a unit with a delay,
 * so the health bar tests change hit points and then wait. Where a test writes hp directly, it
 * lets the display settle before the blow or heal it measures. The panel tests share a wave that
 * is already running and fill the hero's energy by hand.
 */
#include <set>

#include "battle/BattleTest.h"
#include "battle/HeroMessageLink.h"
#include "battle/HpLink.h"
#include "board/GameControl.h"
#include "data/LanguageConfig.h"
#include "engine/core/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TapArea.h"

namespace tarvek {
namespace {

class HealthBarTest : public BattleTest {};

TEST_F(HealthBarTest, WoundsShowAsOneNumberAndThenTheBarGoesAway) {
    // Merged first: the number must count from the new level's hit points.
    Soldier& unit = Place(RoleType::Shield, kPlayer);
    unit.UpdateMessage(2);
    unit.ChangePlayerStatu(Soldier::PlayerStatu::Fight);
    Node& bar = unit.GetNode().Get("HpProgress/Node");
    Node& number = bar.Get("HpDamage");
    unit.Damage(30);
    unit.Damage(20);
    // Nothing shows in the frame of the blows, which lets both join in one number.
    EXPECT_EQ(bar.Get<Panel>().Alpha(), 0);

    WaitUntil([&] { return number.IsActive(); }, 0.5f);
    // The number goes between 0.7 and 1 second after it appeared, and the bar stays a little
    // longer, so the remaining hit points can still be read.
    Wait(0.7f);
    EXPECT_TRUE(number.IsActive());
    EXPECT_EQ(number.Get<Label>().Text(), "-50");
    EXPECT_EQ(bar.FindInChildren<ProgressBar>()->Value(), unit.HpShare());
    Wait(0.3f);
    EXPECT_FALSE(number.IsActive());
    EXPECT_EQ(bar.Get<Panel>().Alpha(), 1);
    Wait(0.5f);
    EXPECT_EQ(bar.Get<Panel>().Alpha(), 0);
}

// The number is what the unit lost, past zero too; a unit left at exactly nothing shows none.
TEST_F(HealthBarTest, AKillingBlowShowsInFullUnlessItEndsAtZero) {
    const struct {
        int blow;
        std::string shown;
    } blows[] = {{35, "-35"}, {20, ""}};
    for (const auto& blow : blows) {
        SCOPED_TRACE(blow.blow);
        ClearField();
        Soldier& unit = Fighter(RoleType::Shield, kPlayer);
        Node& bar = unit.GetNode().Get("HpProgress/Node");
        Node& number = bar.Get("HpDamage");
        unit.hp = 20;
        // Writing hp can bring up a number of its own; it has to be gone before the blow, or the
        // two could not be told apart.
        Wait(1.5f);
        ASSERT_FALSE(number.IsActive());

        unit.Damage(blow.blow);
        ASSERT_FALSE(unit.CheckLive());
        Wait(0.45f);
        // The bar stops at empty even when the hit points are below zero.
        EXPECT_EQ(bar.FindInChildren<ProgressBar>()->Value(), 0);
        EXPECT_EQ(number.IsActive() ? number.Get<Label>().Text() : "", blow.shown);
    }
}

// A loss on the player's side reads apart from one the player dealt, and a heal from both, on any battlefield.
TEST_F(HealthBarTest, TheNumberIsColouredByWhoLostAndWhetherItWasAHeal) {
    const HpLink& look = *Fighter(RoleType::Shield, kPlayer).GetNode().FindInChildren<HpLink>();
    const struct {
        TeamEnum team;
        int change;
        Color color;
    } cases[] = {{kPlayer, -30, look.playerLossColor},
                 {kEnemy, -30, look.enemyLossColor},
                 {kPlayer, 20, look.healColor},
                 {kEnemy, 20, look.healColor}};
    EXPECT_NE(look.playerLossColor, look.enemyLossColor);
    for (const auto& change : cases) {
        SCOPED_TRACE(change.change);
        ClearField();
        Soldier& unit = Fighter(RoleType::Shield, change.team);
        Node& number = unit.GetNode().Get("HpProgress/Node/HpDamage");
        if (change.change > 0) {
            // A heal needs room below the maximum. The wait lets the display of this lowering
            // pass, so that the number checked below is the heal's.
            unit.hp = unit.hpMax - change.change;
            Wait(1.5f);
            unit.Heal(change.change);
        } else {
            unit.Damage(-change.change);
        }
        WaitUntil([&] { return number.IsActive(); }, 0.5f);
        EXPECT_EQ(number.Get<Label>().Text(), std::to_string(change.change));
        EXPECT_EQ(number.Get<Label>().color, change.color);
    }
}

// A mist that eats at everyone every second, or a city that mends its defenders, must not bury the blows: a blow's
// number is the blow alone, and what the battlefield does shows in a number of its own, in its own colour, over a few
// seconds at a time and not over every unit at once.
TEST_F(HealthBarTest, WhatTheBattlefieldDoesEverySecondShowsApartFromBlowsAndNowAndThen) {
    const HpLink& look = *Fighter(RoleType::Shield, kEnemy).GetNode().FindInChildren<HpLink>();
    const struct {
        SceneType scene;
        WeatherType weather;
        int tick;
        Color color;
    } fields[] = {{SceneType::Grass, WeatherType::PoisonCloud, -5, look.tickLossColor},
                  {SceneType::City, WeatherType::Sun, 5, look.tickGainColor}};
    for (const auto& field : fields) {
        SCOPED_TRACE(field.tick);
        ClearField();
        SetEnvironment(field.scene, field.weather);
        std::vector<Ref<Soldier>> units;
        for (int i = 0; i < 3; ++i) {
            Soldier& unit = Fighter(RoleType::Shield, kEnemy, {0, 0, 3.0f * static_cast<float>(i)}, 5);
            // Half full leaves room both for losing 5 a second and for gaining it, so neither zero
            // nor the maximum cuts a tick short.
            unit.hp = unit.hpMax / 2;
            units.emplace_back(unit);
        }
        Wait(1.5f);
        const auto ticks = [](Soldier& unit) { return &unit.GetNode().Get("HpProgress/Node/HpTick"); };
        const auto blows = [](Soldier& unit) { return &unit.GetNode().Get("HpProgress/Node/HpDamage"); };
        const int before = units[0]->EnvironmentHpChange();

        std::set<std::string> blowsShown;
        std::vector<int> ticksShown(units.size());
        std::vector<bool> wasShown(units.size());
        int mostAtOnce = 0;
        // Nine seconds of 60 frames, with a single blow of 30 after four of them.
        for (int frame = 0; frame < 9 * 60; ++frame) {
            if (frame == 4 * 60) units[0]->Damage(30);
            player->Frame();
            int atOnce = 0;
            for (std::size_t i = 0; i < units.size(); ++i) {
                Node& tick = *ticks(*units[i]);
                // Examined once, in the frame where it appears. A number may gather several ticks,
                // so it has to be a multiple of one tick with the same sign: for a tick of -5, -15
                // passes (-15 / -5 = 3), while -12 and 15 fail.
                if (tick.IsActive() && !wasShown[i]) {
                    const int shown = std::stoi(tick.Get<Label>().Text());
                    EXPECT_EQ(shown % field.tick, 0) << shown;
                    EXPECT_GT(shown / field.tick, 0) << shown;
                    EXPECT_EQ(tick.Get<Label>().color, field.color);
                    ++ticksShown[i];
                }
                wasShown[i] = tick.IsActive();
                atOnce += tick.IsActive();
                if (blows(*units[i])->IsActive()) blowsShown.insert(blows(*units[i])->Get<Label>().Text());
            }
            mostAtOnce = std::max(mostAtOnce, atOnce);
        }
        ASSERT_EQ((units[0]->EnvironmentHpChange() - before) / field.tick, 9);
        // Collected as a set because a number stays up for many frames. A tick of -5 mixed into
        // the blow would read "-35".
        EXPECT_EQ(blowsShown, std::set<std::string>{"-30"});
        // Nine ticks have to fit into two or three numbers, so about three or four are gathered
        // into one.
        for (const int shown : ticksShown) {
            EXPECT_GE(shown, 2);
            EXPECT_LE(shown, 3);
        }
        EXPECT_LT(mostAtOnce, std::ssize(units));
    }
}

TEST_F(HealthBarTest, AHeroShowsAStarForEachLevelWhileItFights) {
    Soldier& hero = Fighter(RoleType::Hero1, kEnemy, {}, 3);
    // Going from level 3 to 7 must leave seven stars, not ten. A row holds five, 75 apart and
    // centred, from -150 to 150; the remaining two are centred below it at -37.5 and 37.5.
    hero.UpdateMessage(7);
    Node& bar = hero.GetNode().Get("HpProgress/Node");
    std::vector<Vec2> stars;
    for (const Node* star : bar.Get("Hero/Level").Children()) stars.emplace_back(star->LocalPosition());
    EXPECT_EQ(stars, (std::vector<Vec2>{{-150, 0}, {-75, 0}, {0, 0}, {75, 0}, {150, 0}, {-37.5, -65}, {37.5, -65}}));

    Wait(3);
    // A hero's bar stays up while he fights, even without a wound.
    EXPECT_EQ(bar.Get<Panel>().Alpha(), 1);
    hero.ChangePlayerStatu(Soldier::PlayerStatu::Over);
    Wait(0.7f);
    EXPECT_EQ(bar.Get<Panel>().Alpha(), 0);
}

// Heroes who meet keep their plates apart, one above the other, even when both sides field the same hero; heroes who
// stand apart keep theirs where they are. The player's hero's name reads apart from the enemy's.
TEST_F(HealthBarTest, ThePlatesOfHeroesWhoMeetStackInsteadOfCovering) {
    const struct {
        Vec3 apart;
        bool stacked;
    } meetings[] = {{{0.6f, 0, 0.3f}, true}, {{0, 0, 12}, false}};
    for (const auto& meeting : meetings) {
        SCOPED_TRACE(meeting.stacked);
        ClearField();
        Soldier& mine = Fighter(RoleType::Hero3, kPlayer, {0, 0, 0}, 3);
        Soldier& theirs = Fighter(RoleType::Hero3, kEnemy, meeting.apart, 3);
        Wait(1.5f);
        Node& myPlate = mine.GetNode().Get("HpProgress/Node");
        Node& theirPlate = theirs.GetNode().Get("HpProgress/Node");
        const float between = std::abs(myPlate.Position().y - theirPlate.Position().y);
        if (meeting.stacked) {
            EXPECT_GE(between, 1.4f);
        } else {
            EXPECT_LT(between, 0.01f);
        }
        const Label& myName = myPlate.Get<Label>("Hero/Name");
        EXPECT_EQ(myName.Text(), theirPlate.Get<Label>("Hero/Name").Text());
        EXPECT_NE(myName.color, theirPlate.Get<Label>("Hero/Name").color);
    }
}

// A real wave under way, with a hero and a comrade on the player's side and an enemy too far off to matter.
class HeroPanelTest : public BattleTest {
protected:
    // The units are placed before StartGame, so the wave begins with both sides on the field. The
    // gains are zero, so the tests decide when the hero is full. The win event is tied to
    // GameFinish, so that the enemy's death brings on the result.
    void SetUp() override {
        BattleTest::SetUp();
        hero = static_cast<Hero&>(Place(RoleType::Hero3, kPlayer));
        hero->energyGain = {};
        Place(RoleType::Shield, kPlayer, {0, 0, 5});
        enemy = Place(RoleType::Shield, kEnemy, {500, 0, 0});
        Fight().WinEvent.Set(GameControl::Instance().Get(), &GameControl::GameFinish);
        GameControl::Instance()->StartGame();
        Wait(2.5f);
        panel = Scene::Get("UI Root/HeroSkill").Child(1).Path();
    }

    // The gain is zero; the call is there to make the hero notice that he is full and turn ready.
    void FillEnergy() const {
        hero->energy = hero->energyNeed;
        hero->ChangeEnergy("add", "auto");
    }
    // Past the revive button, which may cover the panel's middle.
    void RaiseTap() const { Scene::Get<TapArea>(panel).onClick(); }
    bool Says(std::string_view key) const { return Shows(Localized("Toast", key)); }

    Ref<Hero> hero;
    Ref<Soldier> enemy;
    std::string panel;
};

TEST_F(HeroPanelTest, ATapLaunchesTheSkillAfterTwoSecondsOfSlowMotion) {
    Tap(panel);
    EXPECT_TRUE(Says("SkillNotReady"));

    FillEnergy();
    Tap(panel);
    Wait(1.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    // The energy goes at the tap, but the skill begins when normal speed returns. In between the
    // hero's mesh is on another layer, and it must be back on its own one afterwards.
    EXPECT_EQ(hero->energy, 0);
    EXPECT_EQ(LayerName(hero->meshs[0]->GetNode().GetLayer()), "SkillHero");
    EXPECT_FALSE(hero->skillFlag);
    Wait(0.4f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(LayerName(hero->meshs[0]->GetNode().GetLayer()), "Player");
    EXPECT_TRUE(hero->skillFlag);
}

TEST_F(HeroPanelTest, AReloadEndsTheSlowMotion) {
    FillEnergy();
    Tap(panel);
    // The reload comes in the middle of the slow motion. The time scale is global, so it would
    // stay at 0.1 in the new scene if nothing set it back.
    Scene::ReloadFirst();
    player->Frame();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroPanelTest, ARevivedHeroCanUseTheEnergyItFellWith) {
    FillEnergy();
    hero->Die();
    RaiseTap();
    Wait(0.3f);
    EXPECT_TRUE(Says("Skill_Fail_Dead"));

    TapAndWatch(panel + "/Revive_Button");
    EXPECT_TRUE(hero->IsFighting());
    EXPECT_FALSE(CanTap(panel + "/Revive_Button"));

    hero->Die();
    Wait(0.2f);
    // This second revival is free, so a plain tap is enough. Straight after it the ready flag is
    // down although the energy is full, and the tap on the panel must launch the skill all the
    // same.
    Scene::Get<HeroMessageLink>(panel).freeRevive = true;
    player->Tap(player->At(Scene::Get(panel + "/Revive_Button")));
    ASSERT_TRUE(hero->IsFighting());
    ASSERT_FALSE(hero->skillReadyFlag);
    Tap(panel);
    Wait(2);
    EXPECT_TRUE(hero->skillFlag);
}

// Full energy over a fallen hero must not look like a skill waiting to be fired; revived, he is charged again.
TEST_F(HeroPanelTest, AFallenHerosButtonLooksSpentUntilHeIsRevived) {
    const HeroMessageLink& link = Scene::Get<HeroMessageLink>(panel);
    Sprite& ring = Scene::Get<Sprite>(panel + "/ProgressEnergy1");
    Sprite& picture = Scene::Get<Sprite>(panel + "/Pic");
    // The untouched panel gives the charged colours. If the spent ones were equal to them, the
    // rows below would prove nothing.
    const Color charged[] = {ring.color, picture.color};
    ASSERT_NE(link.spentRingColor, charged[0]);
    ASSERT_NE(link.spentPictureColor, charged[1]);
    Scene::Get<HeroMessageLink>(panel).freeRevive = true;
    FillEnergy();

    const struct {
        bool fallen;
        Color ring;
        Color picture;
    } moments[] = {{false, charged[0], charged[1]},
                   {true, link.spentRingColor, link.spentPictureColor},
                   {false, charged[0], charged[1]}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.fallen);
        if (moment.fallen) {
            hero->Die();
        } else if (!hero->CheckLive()) {
            player->Tap(player->At(Scene::Get(panel + "/Revive_Button")));
        }
        Wait(0.2f);
        ASSERT_EQ(hero->CheckLive(), !moment.fallen);
        // The energy is full in all three rows, so what changes the colours is whether he lives.
        EXPECT_EQ(hero->energy, hero->energyNeed);
        EXPECT_EQ(ring.color, moment.ring);
        EXPECT_EQ(picture.color, moment.picture);
    }
}

TEST_F(HeroPanelTest, EnergyIsKeptWhenTheLastCastIsStillActive) {
    FillEnergy();
    // Stands in for an earlier cast that is still active; the tap must then spend nothing.
    hero->skillFlag = true;
    Tap(panel);
    Wait(2);
    EXPECT_EQ(hero->energy, hero->energyNeed);
}

TEST_F(HeroPanelTest, NothingIsLaunchedOrRevivedAfterTheResult) {
    FillEnergy();
    hero->Die();
    // With a comrade still standing, the hero's death does not decide the battle; the enemy's
    // does.
    enemy->Die();
    Wait(0.2f);
    RaiseTap();
    Wait(0.3f);
    // He is dead and the battle is over, and the tap must name the second reason.
    EXPECT_TRUE(Says("Skill_Fail_FightOver"));
    Tap(panel + "/Revive_Button");
    EXPECT_TRUE(Says("Revive_Fail_FightOver"));
    EXPECT_FALSE(player->AdShowing());
}

}  // namespace
}  // namespace tarvek

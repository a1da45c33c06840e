/*
 * Plays the merge board as a finger would: it plants a save, starts the game, drags and taps at
 * window points worked out from cell positions, and then compares the board with the expected
 * units. StartWith opens a run, and the plants have to come before it because a run reads its save
 * at the start. ExpectBoard is the common check, tying together the cells, the battle's soldiers
 * and the power shown. Tests that restart and check again prove that the result was saved as well
 * as displayed. The later tests add the helper column, whose slots are bought or filled while the
 * player's own cells must stay as they were.
 */
#include <array>
#include <functional>
#include <initializer_list>

#include "battle/FightControl.h"
#include "data/LanguageConfig.h"
#include "data/RolesConfig.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "support/BoardTest.h"

namespace tarvek {
namespace {

using enum RoleType;

// Points are given in cell spacings rather than pixels, so a reach of 0.5 is the border between
// two neighbouring cells whatever the camera does.
class MergeBoardTest : public BoardTest {
protected:
    // Leaves the game ready for input: unlock notices raised by the planted board are confirmed
    // here, so that they don't cover the first press of a test.
    void StartWith(const Units& units) {
        PlantVeteran();
        PlantBoard(units);
        StartAndSettle();
        ConfirmUnlocks();
    }

    // The board holds these, the battle has exactly their units, each on its cell, and the screen shows their power.
    void ExpectBoard(const Units& expected) const {
        EXPECT_EQ(UnitsOn(), expected);
        std::size_t count = 0;
        int power = 0;
        for (const GridMessage& cell : Board().gridList_Player) {
            if (cell.HoldsSoldiers()) {
                // A cell shows one soldier per level up to nine: level 4 has 4, level 9 has 9, and
                // level 10 still has 9.
                EXPECT_EQ(std::ssize(cell.roles), std::min(cell.level, 9));
            }
            for (const Ref<Soldier>& role : cell.roles) {
                EXPECT_EQ(role->roleLevel, cell.level);
                // The slack leaves room for a formation spread around its cell's centre, while a
                // soldier left behind on another cell fails.
                EXPECT_LT(Distance(role->Position(), cell.gridObj->Position()), 1.6f);
                EXPECT_NEAR(role->Position().y, 0, 0.001f);
                power += role->power;
                ++count;
            }
        }
        // Catches soldiers that fight but belong to no cell, such as ones left over from a merge.
        // Helpers would be counted too, so this check fits only while none stand in their column.
        EXPECT_EQ(FightControl::Instance()->players.size(), count);
        EXPECT_EQ(Text("UI Root/Message/Power/PowerPlayer/value"), std::to_string(power));
    }

    static std::string LabelOf(int id) { return Board().gridList_Player[id].gridObj->Get<TextMesh>("Label").text; }

    // Where the ground `shift` cell spacings from a node, along the world's x and z, shows on the screen.
    static Vec2 Beside(const Node& node, Vec2 shift) {
        const Vec3 point = node.Position() + Vec3{shift.x, 0, shift.y} * Board().gridDistance;
        return Screen::ToWindow(Vec2{Camera::Main()->WorldToScreen(point)});
    }
    static Vec2 OnCell(int id, Vec2 shift) { return Beside(*Board().gridList_Player.at(id).gridObj, shift); }

    // Press, one move a frame in a straight line, release; then the cells come to rest.
    void DragOver(Vec2 from, Vec2 to, float seconds) {
        // At least one move is made however short the time, so the finger has reached `to` before
        // it lifts.
        const int frames = std::max(1, static_cast<int>(std::lround(seconds / Player::kFrameSeconds)));
        player->Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The last frame's fraction is exactly 1, so the release happens at `to` itself and
            // not a rounding step before it.
            player->Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        player->Release();
        Wait(0.3f);
    }

    // The eight ways out of a cell, in spacings.
    static inline const std::array<Vec2, 8> kAround{Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1},  Vec2{0, -1},
                                                    Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}};

    // Taps each cell at its centre and at each reach, in spacings, toward its eight neighbours, and runs `check`
    // after every tap.
    void TapAround(std::initializer_list<int> ids, std::initializer_list<float> reaches,
                   const std::function<void()>& check) {
        for (const int id : ids) {
            for (const float reach : reaches) {
                for (const Vec2 way : kAround) {
                    SCOPED_TRACE(testing::Message()
                                 << "cell " << id << ", " << reach << " of the way to " << way.x << ", " << way.y);
                    player->Tap(OnCell(id, way * reach));
                    Wait(0.3f);
                    check();
                    // At reach 0 all eight ways give the same point, so one tap at the centre is
                    // enough.
                    if (reach == 0) break;
                }
            }
        }
    }
};

// Each case drags cell 1 onto cell 7 in a run of its own. A merge leaves its result on the target
// and empties the source; otherwise the two cells trade contents, an empty target included.
TEST_F(MergeBoardTest, ADropMergesEqualSoldiersAndSwapsAnythingElse) {
    struct Case {
        const char* what;
        Units before;
        Units after;
        const char* targetLabel;
        int merges;
    };
    // A label is a letter for the kind, then L and the level, as in bL5 for Archer 5; a hero has
    // no letter. The two top-level swords look the same before and after a swap, so there the
    // merge count of 0 is what tells a swap from a merge.
    const Case cases[] = {
        {"equal", {{1, {Archer, 4}}, {7, {Archer, 4}}}, {{7, {Archer, 5}}}, "bL5", 1},
        {"no unit is added at the top", {{1, {Shield, 9}}, {7, {Shield, 9}}}, {{7, {Shield, 10}}}, "aL10", 1},
        {"top level", {{1, {Sword, 10}}, {7, {Sword, 10}}}, {{1, {Sword, 10}}, {7, {Sword, 10}}}, "dL10", 0},
        {"other level", {{1, {Staff, 3}}, {7, {Staff, 4}}}, {{1, {Staff, 4}}, {7, {Staff, 3}}}, "cL3", 0},
        {"other kind", {{1, {Cavalry, 2}}, {7, {Shield, 2}}}, {{1, {Shield, 2}}, {7, {Cavalry, 2}}}, "eL2", 0},
        {"empty cell", {{1, {Hero1, 3}}, {2, {Shield, 1}}}, {{2, {Shield, 1}}, {7, {Hero1, 3}}}, "L3", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartWith(test.before);
        int merges = 0;
        // Attached after StartWith, so that it counts the drag below and not anything done while
        // the board was being set up.
        Board().MergeEvent.Add(Board(), [&] { ++merges; });

        DragCell(1, 7);
        ExpectBoard(test.after);
        EXPECT_EQ(LabelOf(7), test.targetLabel);
        EXPECT_EQ(merges, test.merges);

        // The same board has to come back from the save.
        Restart();
        ExpectBoard(test.after);
        Quit();
    }
}

// Neighbours that a stray drop would merge (1, 2 and 7), swap (3 and 6) or move into (8).
TEST_F(MergeBoardTest, ATapAnywhereOnACellChangesNothing) {
    const Units units{{1, {Shield, 1}}, {2, {Shield, 1}}, {3, {Archer, 1}}, {6, {Archer, 1}}, {7, {Shield, 1}}};
    StartWith(units);
    // That makes 17 taps a cell, one at the centre and eight at each of the two other reaches,
    // with the whole board checked after each so that the trace names the tap that broke it. 0.45
    // stops just short of the border at 0.5.
    TapAround({1, 2, 3, 6, 7, 8}, {0.0f, 0.2f, 0.45f}, [&] { ExpectBoard(units); });
}

// A finger that wanders a little is still a tap, even when it ends over the neighbour, as 10 pixels from here do; one
// that goes farther drags.
TEST_F(MergeBoardTest, AFingerThatWandersWithinATapsSlopOnlyTaps) {
    StartWith({{1, {Shield, 1}}, {2, {Archer, 1}}});
    const struct {
        float pixels;
        Units after;
    } cases[] = {
        {4, {{1, {Shield, 1}}, {2, {Archer, 1}}}},
        {10, {{1, {Shield, 1}}, {2, {Archer, 1}}}},
        {20, {{1, {Archer, 1}}, {2, {Shield, 1}}}},
    };
    // The cases share one board and depend on their order: the first two must leave it alone for
    // the third to find Shield on 1 and swap it.
    for (const auto& [pixels, after] : cases) {
        SCOPED_TRACE(pixels);
        const Vec2 from = OnCell(1, {0, -0.45f});
        // The direction between the two cells is scaled to unit length in window pixels, so
        // `pixels` is the true length of the wander.
        const Vec2 to = from + glm::normalize(player->CellAt(2) - player->CellAt(1)) * pixels;
        player->Press(from);
        player->Move(to);
        player->Release();
        Wait(0.3f);
        ExpectBoard(after);
    }
}

// A flick is decided where the finger is lifted, however far behind it the carried cell still is.
TEST_F(MergeBoardTest, AQuickDragDoesWhatASlowOneDoes) {
    // No cell has a negative id, so -1 can stand for the bin among the targets.
    constexpr int kBin = -1;
    const Units before{{1, {Archer, 1}}, {2, {Archer, 1}}, {3, {Shield, 1}}, {7, {Archer, 2}}};
    // The steps form a chain: each `after` is the board that the next step starts from. Archers 1
    // and 2 merge on cell 2, Shield 1 trades places with the Archer 2 on cell 7, moves on to cell
    // 8, and the Archer 2 now on cell 3 is thrown away.
    const struct {
        const char* what;
        int from;
        int to;
        Vec2 shift;
        Units after;
    } steps[] = {
        {"back over its own cell, near the edge", 1, 1, {0, -0.45f}, before},
        {"over the neighbour, near the edge", 1, 2, {0, 0.4f}, {{2, {Archer, 2}}, {3, {Shield, 1}}, {7, {Archer, 2}}}},
        {"onto another", 3, 7, {0, 0}, {{2, {Archer, 2}}, {3, {Archer, 2}}, {7, {Shield, 1}}}},
        {"onto an empty cell", 7, 8, {0, 0}, {{2, {Archer, 2}}, {3, {Archer, 2}}, {8, {Shield, 1}}}},
        // From the front row, the farthest from the bin.
        {"onto the bin", 3, kBin, {0, 0}, {{2, {Archer, 2}}, {8, {Shield, 1}}}},
    };
    // Each speed starts again from `before` and must end in the same boards, since how long the
    // drag took may not change where it lands.
    for (const float seconds : {0.1f, 0.15f, 0.2f, 0.3f, 0.5f, 1.0f}) {
        StartWith(before);
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << step.what << " in " << seconds << " s");
            // Worked out anew for each step, because the clear area moves when a further row
            // opens.
            const Vec2 to = step.to == kBin ? player->ClearAreaAt() : OnCell(step.to, step.shift);
            DragOver(player->CellAt(step.from), to, seconds);
            ExpectBoard(step.after);
            ConfirmUnlocks();
        }
        Quit();
    }
}

// Cell 4 is the twentieth to open, so it is still closed here and the soldier goes back to cell 1.
// The second drag joins two equal shields and would merge them if the window opened by the gem
// button let the press through.
TEST_F(MergeBoardTest, OnlyOpenCellsTakeADropAndOnlyUncoveredOnesAPress) {
    const Units units{{1, {Shield, 1}}, {2, {Shield, 1}}};
    StartWith(units);
    DragCell(1, 4);
    ExpectBoard(units);

    Tap("UI Root/MoneyMessage/Gem/AddButton");
    DragCell(1, 2);
    ExpectBoard(units);
}

// Two Shield 2 make a Shield 3, a new best, which opens cell 11, the seventh in the opening order,
// and not cell 12, the eighth. Cell 11 begins a third row, so the clear area steps back by 3.75,
// from -5.625 to -9.375.
TEST_F(MergeBoardTest, ANewBestLevelOpensTheNextCellAndMovesTheClearAreaBack) {
    StartWith({{1, {Shield, 2}}, {2, {Shield, 2}}});
    EXPECT_FALSE(Board().gridList_Player[11].gridObj->IsActive());
    EXPECT_EQ(Board().clearGrid->Position().x, -5.625f);

    DragCell(1, 2);
    EXPECT_TRUE(Board().gridList_Player[11].gridObj->IsActive());
    EXPECT_FALSE(Board().gridList_Player[12].gridObj->IsActive());
    EXPECT_EQ(Board().clearGrid->Position().x, -9.375f);
}

// The game's own cell rows: the kinds that come last find room sooner than the horsemen.
TEST_F(MergeBoardTest, SwordsOpenACellAtTheirSecondLevelWhereHorsemenDoNot) {
    // Both pairs reach level 2 for the first time, yet the count stays at 6 after the cavalry and
    // rises to 7 after the swords.
    StartWith({{1, {Cavalry, 1}}, {2, {Cavalry, 1}}, {3, {Sword, 1}}, {6, {Sword, 1}}});
    DragCell(1, 2);
    ConfirmUnlocks();
    EXPECT_EQ(Data().GridOpenNumTotal(), 6);
    DragCell(3, 6);
    ConfirmUnlocks();
    EXPECT_EQ(Data().GridOpenNumTotal(), 7);
    EXPECT_TRUE(Board().gridList_Player[11].gridObj->IsActive());
}

TEST_F(MergeBoardTest, TheClearAreaTakesNeitherAHeroNorTheLastSoldiers) {
    StartWith({{1, {Shield, 2}}, {2, {Hero1, 1}}, {8, {Archer, 3}}});
    const Units left{{1, {Shield, 2}}, {2, {Hero1, 1}}};
    // The archers have to go first: while they stand, the shields on cell 1 are not the last
    // ordinary soldiers and the final refusal would not be reached.
    DragToClearArea(8);
    ExpectBoard(left);
    EXPECT_EQ(LabelOf(8), "");

    DragToClearArea(2);
    EXPECT_TRUE(Shows(Localized("Toast", "ClearGrid_Fail_Hero")));
    // A hero is still on the board, but it doesn't count as the soldier that must remain.
    DragToClearArea(1);
    EXPECT_TRUE(Shows(Localized("Toast", "ClearGrid_Fail_HaveRole")));
    // The refusals must leave the player able to start a fight.
    EXPECT_TRUE(CanTap(kFight));

    Restart();
    ExpectBoard(left);
}

TEST_F(MergeBoardTest, AFightBegunWhileACellSlidesHomeStartsOnTheGround) {
    StartWith({{1, {Archer, 1}}});
    // Drags without the settling wait that DragOver makes, so the fight button is tapped 0.05 s
    // later with the cell still on its way to cell 8.
    player->Drag(player->CellAt(1), player->CellAt(8));
    player->Wait(0.05f);
    player->Tap(player->At(Scene::Get(kFight)));
    ASSERT_EQ(Game().Statu(), GameControl::GameStatu::Fight);
    // The distance takes in the height, so a soldier that began the fight still lifted off the
    // ground would fail as well as one short of its cell.
    EXPECT_LT(Distance(FightControl::Instance()->players[0]->Position(), {3.75f, 0, -3.75f}), 0.2f);
}

TEST_F(MergeBoardTest, TheAutomaticMergeGoesOnUntilNothingMatches) {
    StartWith({{1, {Shield, 1}}, {2, {Shield, 1}}, {3, {Shield, 1}}, {8, {Shield, 1}}});
    // Four Shield 1 become two Shield 2 and then one Shield 3, so a single pass over the pairs
    // would not be enough.
    Board().autoMergeFlag = true;
    Board().InitAutoMerge();
    Wait(3);
    // Must stop the test on failure, since the next line reads the first unit. Its cell is taken
    // from the board because the test doesn't fix where the last merge lands.
    ASSERT_EQ(UnitsOn().size(), 1u);
    ExpectBoard({{UnitsOn().begin()->first, {Shield, 3}}});
}

TEST_F(MergeBoardTest, HeroMarksFollowTheBoardAtLoad) {
    PlantFirstHero(1, true);
    StartWith({{1, {Shield, 1}}});
    EXPECT_FALSE(Data().GetHeroCardMessage(Hero1).inGrid);
    Quit();

    // The save left by the first run has the mark off, so finding it on now can come only from the
    // hero on cell 1.
    StartWith({{1, {Hero1, 1}}, {2, {Shield, 1}}});
    EXPECT_TRUE(Data().GetHeroCardMessage(Hero1).inGrid);
}

TEST_F(MergeBoardTest, AHeroOnTheBoardTakesItsNewLevelAndIsNeverClearedForRoom) {
    PlantFirstHero(1, true);
    StartWith({{1, {Hero1, 1}}, {2, {Shield, 1}}, {3, {Archer, 1}}});
    // The level is raised in the data alone; the cell, its soldiers and the power shown must
    // follow.
    Data().ChangeHeroLevel("add", Hero1, 1);
    ExpectBoard({{1, {Hero1, 2}}, {2, {Shield, 1}}, {3, {Archer, 1}}});

    Board().DelectRandomPlayer();
    ExpectBoard({{1, {Hero1, 2}}, {3, {Archer, 1}}});
}

// --- The helper column ---

constexpr const char* kCallHelpers = "UI Root/Menu/CallHelper_Button";

// One slot is owned already and money is plentiful, so a purchase that doesn't happen can't be put
// down to its price.
class HelperTest : public MergeBoardTest {
protected:
    HelperTest() { PlantSave({{"HelperMatrix", "1"}, {"Gem", "100000"}, {"Coin", "1000000000"}}); }

    Vec2 SlotAt(int slot) const { return player->At(*Board().gridList_Helper.at(slot).gridObj); }
};

TEST_F(HelperTest, HelpersComeOnceForOneSceneAndFillASlotBoughtLater) {
    const Units units{{1, {Shield, 1}}};
    StartWith(units);
    // With one slot owned, one group of Cavalry 5 arrives.
    TapAndWatch(kCallHelpers);
    EXPECT_EQ(UnitsOn(Board().gridList_Helper), (Units{{0, {Cavalry, 5}}}));

    // A second call in the same scene is answered with a message and no advertisement.
    Tap(kCallHelpers);
    EXPECT_FALSE(player->AdShowing());
    EXPECT_TRUE(Shows(Localized("Toast", "CallHelper_Success")));

    player->Tap(SlotAt(0));
    EXPECT_EQ(Data().HelperMatrixCount(), 1);
    player->Tap(SlotAt(1));
    EXPECT_EQ(UnitsOn(Board().gridList_Helper), (Units{{0, {Cavalry, 5}}, {1, {Cavalry, 5}}}));
    // One shield and two groups of five cavalry: 1 + 5 + 5 = 11.
    EXPECT_EQ(FightControl::Instance()->players.size(), 11u);

    Restart();
    EXPECT_EQ(Data().HelperMatrixCount(), 2);
    // The bought slot outlasts the restart but the helpers don't: the battle again holds just the
    // one shield, or the soldier count would differ.
    ExpectBoard(units);
}

// The slot for sale stands right behind the back row, where a press on an empty cell used to reach it.
TEST_F(HelperTest, OnlyAPressOnTheSlotItselfBuysIt) {
    StartWith({{1, {Shield, 1}}, {7, {Shield, 1}}});
    const std::string gems = Saved("Gem");
    // 0.49 is as near the border as a tap can come and still belong to the cell. The saved gems
    // are compared as well, so a charge without a new slot would show.
    TapAround({1, 2, 3, 6, 7, 8}, {0.0f, 0.25f, 0.49f}, [] { EXPECT_EQ(Data().HelperMatrixCount(), 1); });
    EXPECT_EQ(Saved("Gem"), gems);

    // Within reach of the soldier on cell 7, but on the slot.
    player->Tap(Beside(*Board().gridList_Helper.at(1).gridObj, {0.45f, 0.45f}));
    EXPECT_EQ(Data().HelperMatrixCount(), 2);
    EXPECT_EQ(UnitsOn(), (Units{{1, {Shield, 1}}, {7, {Shield, 1}}}));
}

TEST_F(HelperTest, ABoardLockedForTheFirstFightStillSellsASlot) {
    StartWith({{7, {Shield, 1}}});
    Board().lockMerge = true;
    player->Press(player->CellAt(7));
    // Looked at while the finger is still down, when a picked-up cell would be held.
    EXPECT_EQ(Board().clickGridMessage, nullptr);
    player->Release();

    player->Tap(SlotAt(1));
    EXPECT_EQ(Data().HelperMatrixCount(), 2);
}

TEST_F(HelperTest, HelpersEarnedJustAfterTheStartJoinTheFight) {
    PlantEnemies({{Shield, 3}});
    StartWith({{1, {Shield, 1}}});
    Tap(kCallHelpers);
    // Waits no longer than the advertisement itself, so that the fight is tapped as soon as the
    // helpers are earned.
    WaitUntil([&] { return !player->AdShowing(); }, 4);
    Tap(kFight);
    ASSERT_EQ(UnitsOn(Board().gridList_Helper).size(), 1u);

    // A lone Shield 1 faces a Shield 3, so the win is the sign that the helpers fought and didn't
    // merely stand in their slot.
    WaitForResult();
    EXPECT_TRUE(Game().isWin);
}

}  // namespace
}  // namespace tarvek

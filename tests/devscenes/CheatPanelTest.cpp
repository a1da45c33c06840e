/*
 * Plays the game with and without the test mode to check that the cheat panel is out of a player's
 * reach, and that its buttons act on the running game. A test plants a save, starts, taps buttons
 * by their paths, and compares the data, the stored texts and the screen.
 */
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "devscenes/FPSDisplay.h"
#include "devscenes/UITest.h"
#include "engine/core/Json.h"
#include "support/PlayTest.h"

namespace tarvek {
namespace {

const std::string kOpenButton = "GameTestUI/OpenClose_Button";

class CheatPanelTest : public PlayTest {
protected:
    // The test mode and the save are set before the start, which reads them.
    void OpenPanel() {
        options.hostFields["GameTestMode"] = "true";
        PlantVeteran();
        StartAndSettle();
        Tap(kOpenButton);
    }

    // Gives a path instead of a node and looks it up anew, so it fits whichever panel is standing
    // at the time.
    static std::string Button(int index) { return Scene::Get<UITest>("GameTestUI").TestButton.at(index)->Path(); }
};

TEST_F(CheatPanelTest, APlayerSeesNeitherThePanelNorTheFrameRate) {
    PlantVeteran();
    StartAndSettle();
    EXPECT_FALSE(CanTap(kOpenButton));
    EXPECT_FALSE(Scene::Get<FPSDisplay>("GameTestUI").IsRunning());
}

TEST_F(CheatPanelTest, CheatsGoThroughTheGameAndAreSaved) {
    // A board without units earns nothing, so that the coins change only by what the panel adds.
    std::vector<MatrixDate> board;
    for (int id = 0; id < 25; ++id) board.push_back({RoleType::None, 0, id});
    PlantSave({{"GridMessage", ToJson(board)}});
    OpenPanel();
    EXPECT_EQ(Scene::Get<FPSDisplay>("GameTestUI").Reading(), "16.7 ms (60 fps)");
    const Ref<DataManager> data = DataManager::Instance();
    // The planted save has sums of its own, so only the differences are compared.
    const std::int64_t coins = data->Coin();
    const std::int64_t gems = data->Gem();
    const std::int64_t chips = data->Chip();
    const int level = data->SceneLevel();

    for (const int index : {0, 0, 1, 2, 2, 5, 5, 6}) Tap(Button(index));
    EXPECT_EQ(Saved("Coin"), std::to_string(coins + 20'000'000'000));
    EXPECT_EQ(data->Gem(), gems + 1000);
    EXPECT_EQ(data->Chip(), chips + 2000);
    EXPECT_EQ(data->SceneLevel(), level + 1);

    for (const bool on : {true, false}) {
        Tap(Button(3));
        EXPECT_EQ(Scene::FindComponent<MatrixMaker>()->autoMergeFlag, on);
        EXPECT_EQ(Text(Button(3) + "/Label"), on ? "自动合并:On" : "自动合并:Off");
    }

    TapAndWatch(Button(7));
    EXPECT_TRUE(Shows("视频播放完毕"));

    // Button 4 rebuilds the scene. The Ref goes empty with the old panel, and the open button
    // found afterwards belongs to a new one.
    const Ref<Node> panel = Scene::Get("GameTestUI");
    Tap(Button(4));
    Wait(3);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(CanTap(kOpenButton));
}

}  // namespace
}  // namespace tarvek

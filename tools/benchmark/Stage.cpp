/*
 * Builds a saved game on disk, runs a headless or drawn player on it, and drives that player to
 * the moment a benchmark wants to measure. The constructor only writes the save; Start creates the
 * player from it, and Settle and ReachMelee each build on the step before. Reload and WinLevel
 * need a player that is already on the main screen. Frame statistics gathered on the way are
 * thrown away, so that a caller's own measurement starts empty.
 */
#include "benchmark/Stage.h"

#include <unistd.h>

#include "battle/EnvironmentControl.h"
#include "battle/FightControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "engine/core/Json.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/widgets/Inspection.h"
#include "tutorial/TutorialControl.h"

namespace tarvek {
namespace {

constexpr int kBoardSide = 5;
constexpr int kLevel = 9;
constexpr float kStartMaskSeconds = 2;
constexpr int kMostFramesToMelee = 3600;
constexpr int kMostFramesOfALevel = 60 * 300;
constexpr const char* kNextLevel = "UI Root/GameEndWindow/Win/NextLevel_Button";

bool CanTap(const Node* control) {
    return control && std::ranges::count(ReachableControls(), control, &ReachableControl::node) > 0;
}

// Both armies are the same: row by row from the front, with every kind in each row.
MatrixDate CellOfArmy(int index, int cells) {
    if (index >= cells) return {.id = index};
    // The shift by one kind per row keeps columns mixed too: index 2 gives kind 2, while index 7,
    // right behind it, gives (7 + 1) % 5 = 3.
    return {static_cast<RoleType>((index + index / kBoardSide) % kBoardSide), kLevel, index};
}

}  // namespace

Stage::Stage(int cells, bool drawn, int level, std::optional<engine::Int2> size) : cells(cells) {
    // Named by process, so measurements in separate processes never share a save. Two stages in
    // one process would, so the first must be destroyed before the next is made.
    options.dataDir = std::filesystem::temp_directory_path() / ("tarvek-benchmark-" + std::to_string(getpid()));
    options.chinese = false;
    options.seed = 1;
    options.render = drawn;
    options.size = size;
    std::filesystem::create_directories(options.dataDir);

    std::vector<MatrixDate> board;
    board.reserve(kFullBoard);
    for (int id = 0; id < kFullBoard; ++id) board.push_back(CellOfArmy(id, cells));
    // Every kind and hero is known already, or the board would be hidden behind their announcements.
    std::vector<DataManager::RoleBuyMessage> kinds;
    kinds.reserve(kBoardSide);
    for (int kind = 0; kind < kBoardSide; ++kind) kinds.push_back({static_cast<RoleType>(kind), 0, kLevel});
    std::vector<DataManager::HeroCardMessage> heroes;
    for (const EnumName& type : EnumNames(RoleType{})) {
        if (const auto kind = static_cast<RoleType>(type.value); kind >= RoleType::Hero1)
            heroes.push_back({kind, true});
    }
    std::map<std::string, std::string> saved = TutorialControl::SavedPastTutorial(true);
    // insert keeps an existing entry, so a key already set by SavedPastTutorial would win over the
    // one given here.
    saved.insert({
        {"SceneLevel", std::to_string(level)},
        {"GridOpenNum", std::to_string(kFullBoard)},
        {"RoleBuyMessage", ToJson(kinds)},
        {"HerosCardMessage", ToJson(heroes)},
        {"GridMessage", ToJson(board)},
    });
    PreferenceStore store(options.dataDir / "save.db");
    for (const auto& [name, value] : saved) store.Write(std::string(DataSave::projectName) + name, value);
}

Stage::~Stage() {
    // The player goes first, since members outlive this body and the game would otherwise still be
    // running on a folder being deleted.
    player.reset();
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::error_code leftBehind;
    std::filesystem::remove_all(options.dataDir, leftBehind);
}

Player& Stage::Start() {
    return player.emplace(options, clock);
}

Player& Stage::Settle() {
    Start().Wait(kStartMaskSeconds);
    player->TakeStats();
    return *player;
}

Player& Stage::ReachMelee() {
    Settle();
    GameControl& game = *GameControl::Instance();
    MatrixMaker& board = *game.matrixMaker;
    board.matrixEnemyList.resize(1);
    Formation& enemy = board.matrixEnemyList.front();
    for (auto& column : enemy) std::ranges::fill(column, MatrixDate{});
    for (int index = 0; index < cells; ++index) {
        // Filled from the highest row down, one column in from the edge: index 7 lands in column
        // 3, row enemySize.y - 2.
        enemy.at(1 + index % kBoardSide).at(board.enemySize.y - 1 - index / kBoardSide) = CellOfArmy(index, cells);
    }
    board.CreateEnemyMatrix(1);
    game.StartGame();

    const FightControl& fight = *game.fightControl;
    // The first death makes the living fewer than the roles, which ends the loop.
    for (int frame = 0; fight.rolesLive.size() == fight.roles.size(); ++frame) {
        if (frame == kMostFramesToMelee) throw std::runtime_error("the armies never met");
        player->Frame();
    }
    player->TakeStats();
    return *player;
}

int Stage::LivingUnits() const {
    return static_cast<int>(FightControl::Instance()->rolesLive.size());
}

float Stage::Reload() {
    // Drops earlier frames, so that the mean below is that of the one reloading frame.
    player->TakeStats();
    DataManager::Instance()->ClearEvent();
    Scene::ReloadFirst();
    player->Frame();
    return player->TakeStats().Mean();
}

float Stage::WinLevel(int weather, int nextBattlefield) {
    // Battlefields and weathers are given, so that each level has others than the last, which a draw would not promise.
    const Ref<GameControl> game = GameControl::Instance();
    if (EnvironmentControl::Instance()->weatherIndex != static_cast<WeatherType>(weather))
        EnvironmentControl::Instance()->ChangeWeather(weather);
    game->StartGame();
    int frames = 0;
    const auto frame = [&] {
        // One count covers the fight, the wait for the button and the advert, so a hang in any of
        // them ends in this exception.
        if (++frames == kMostFramesOfALevel) throw std::runtime_error("the level never ended");
        player->Frame();
    };
    while (game->Statu() != GameControl::GameStatu::Finish) frame();
    if (!game->isWin) throw std::runtime_error("the level was lost");
    // Set after the win and before the tap, so that it is in place when the next level loads.
    DataSave::SetDataCloud("SceneIndex", nextBattlefield);
    // The result's button and the advert after it, as a player meets them.
    while (!CanTap(Scene::Find(kNextLevel))) frame();
    player->Tap(player->At(*Scene::Find(kNextLevel)));
    while (game || player->AdShowing()) frame();
    player->Wait(kStartMaskSeconds);
    // The final wait bypasses the counter, so its two seconds are added as frames: at 60 frames a
    // second, 3000 counted frames give 52 seconds.
    return (static_cast<float>(frames) + kStartMaskSeconds / Player::kFrameSeconds) * Player::kFrameSeconds;
}

}  // namespace tarvek

/*
 * Builds the player's and the enemy's grid as lists of cells, then fills, empties and moves those
 * cells as the game asks. OnCreate binds the handlers to DataManager's events and reads the order
 * in which player cells open, so it must come before Init, which builds the grids and places the
 * saved units and the first wave. Units enter through AddGridRolesByPoint, which creates them,
 * writes them to a cell and hands them to fightControl; they leave through ClearCell.
 */
#include "board/MatrixMaker.h"

#include <algorithm>

#include "battle/FightControl.h"
#include "board/GameControl.h"
#include "data/DataManager.h"
#include "data/HerosConfig.h"
#include "data/HerosMessage.h"
#include "data/LanguageConfig.h"
#include "data/ParticleMaker.h"
#include "data/PoolObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

// With this many rows in use the helper column stands at the board's origin.
constexpr int kFewestRows = 2;
// From the helper column back to the clear area, in rows.
constexpr float kClearAreaGap = 1.5f;

// A unit that came or went after the start would keep the battle from ending.
bool PlayerIsBuilding() {
    return GameControl::Instance()->Statu() == GameControl::GameStatu::Wait;
}

void FloatReward(const Vec3& cellPosition, std::int64_t reward) {
    Node* tip = PoolObject::Instance()->GetObject("rewardcoin");
    if (!tip) return;
    // The body has shrunk away at 0.6 + 0.2 = 0.8, so the tip is hidden after its animation has
    // ended.
    Delay(tip, 1, [tip] { PoolObject::Instance()->HideObject(*tip); });

    // The body hangs below the tip by as much as the tip rises, so that the coins rise over their own cell and not into
    // the row behind, and shrinks where it stands.
    Node& body = tip->Get("Body");
    const std::string text = "+" + UIManager::ToUINumString(reward, 1);
    for (const char* label : {"num", "numshadow"}) body.Get<TextMesh>(label).text = text;

    // A longer text is nudged sideways, to stay over its cell.
    const float shift = Lerp(0.0f, -0.5f, (static_cast<float>(text.size()) - 2) * 0.25f);
    tip->SetLocalScale(1);
    // The last use of a pooled tip left its body at scale zero. Without this reset the coins would
    // not show again.
    body.SetLocalScale(1);
    // A text of four characters is shifted by half of -0.5, which is -0.25, along z, the axis of
    // the columns. Setting the position also undoes the rise of the last use.
    tip->SetPosition(cellPosition + Vec3{0, 0, shift});
    MoveLocalBy(*tip, {0, 2.5f, 0}, 0.5f).SetEase(Ease::OutBack);
    ScaleTo(body, Vec3{0}, 0.2f).SetEase(Ease::InBack).SetDelay(0.6f);
}

}  // namespace

void MatrixMaker::Describe(Fields& fields) {
    fields("gridObj", gridObj);
    fields("gridDistance", gridDistance);
    fields("gridHelperObj", gridHelperObj);
    fields("gridHelperParent", gridHelperParent);
    fields("fightControl", fightControl);
    fields("playerEnemyDistance", playerEnemyDistance);
    fields("clickGridDistance", clickGridDistance);
    fields("gridHeight", gridHeight);
    fields("clearGrid", clearGrid);
    fields("gridPic", gridPic);
}

void MatrixMaker::OnCreate() {
    DataManager& data = *DataManager::Instance();
    data.UnlockGridEvent.Add(this, &MatrixMaker::UpdatePlayerGridOpenNum);
    data.UpdateGridEvent.Add(this, &MatrixMaker::UpdatePlayerGridOpenNum);
    data.GridOpenLineChangeEvent.Add(this, &MatrixMaker::UpdateGridOpenLine);
    data.UnlockHelperMatrixEvent.Add(this, &MatrixMaker::UpdateHelperMatrix);
    data.ChangeHeroInGridEvent.Set(this, std::bind_front(&MatrixMaker::ChangePlayerHeroInGrid, this));
    data.AddGridRolesEvent.Set(this, std::bind_front(&MatrixMaker::AddGridRoles, this));
    // Maps rank to cell id: entry 0 is the first cell to open.
    playerGridPosition = data.GridPosition();
}

void MatrixMaker::Init() {
    DataManager& data = *DataManager::Instance();
    size = data.gridSize;
    enemySize = Int2{kEnemySize};
    BuildGrid(TeamEnum::Player);
    BuildGrid(TeamEnum::Enemy);

    // Comes before the placements below, which hand their units to fightControl through AddRole.
    fightControl->Init({});
    InitPlayerMatrix();
    InitEnemyMatrix();
    InitHelperMatrix();

    // The saved units are already placed by now. AddGridRolesByPoint does not ask whether a cell
    // is open, so they need no open count.
    UpdatePlayerGridOpenNum(data.GridOpenNumTotal());
    data.GridOpenLineChangeEvent(data.GridOpenLine());
    clearGrid->Get<TextMesh>("Label").text = Localized("Game", "ClearGrid");
    SetClearGridAlpha(0);
}

void MatrixMaker::InitPlayerMatrix() {
    // A copy, since each placement writes the saved board again.
    const std::vector<MatrixDate> saved = DataManager::Instance()->MatrixDateList();
    for (int id = 0; id < std::ssize(saved); ++id) {
        if (saved[id].type == RoleType::None) continue;
        // Turns the id back into a point: on a grid five wide, id 13 is (3, 2).
        AddGridRolesByPoint(TeamEnum::Player, saved[id].type, saved[id].level, {id % size.x, id / size.x}, false,
                            false);
    }
    // Must wait until the whole board is placed, or heroes still to come would be marked as not
    // placed.
    MatchHeroMarks();
}

void MatrixMaker::InitEnemyMatrix() {
    SetEnemyWaves(MatrixEnemyConfig::Instance().GetMatrixEnemyList(DataManager::Instance()->SceneLevel()));
}

// Waves count from 1. A number past the last wave leaves the enemy's grid empty.
void MatrixMaker::CreateEnemyMatrix(int wave) {
    for (GridMessage& cell : gridList_Enemy) ClearCell(cell);
    if (wave <= WaveNum()) PlaceFormation(TeamEnum::Enemy, matrixEnemyList[wave - 1]);
    UpdateEnemyMatrix(wave);
}

void MatrixMaker::UpdateEnemyMatrix(int wave) {
    // Measured from the home position, not from where the cell is now, so repeating a call does
    // not move the grid twice. Wave 1 stands at home, wave 2 one playerEnemyDistance further on.
    const Vec3 advance{static_cast<float>(wave - 1) * playerEnemyDistance, 0, 0};
    for (GridMessage& cell : gridList_Enemy) {
        cell.gridObj->SetLocalPosition(HomePosition(cell) + advance);
        // The units are created under fightControl's node and not under the cell, so they have to
        // be moved after it.
        cell.UpdateRolePosition();
    }
}

bool MatrixMaker::AddGridRoles(TeamEnum team, RoleType type, int level, bool fullTips) {
    if (team == TeamEnum::Player && !PlayerIsBuilding()) return false;

    const GridMessage* cell = FirstFreeCell(team);
    // Both tests are needed. FirstFreeCell looks at open cells, while GridRemain subtracts every
    // occupied one: with 10 open cells, 9 of them taken and a unit on a closed cell, nothing
    // remains although one open cell is free.
    const bool hasRoom = cell && GridRemain(CellsOf(team), team) > 0;
    if (hasRoom) {
        const int width = SizeOf(team).x;
        AddGridRolesByPoint(team, type, level, {cell->id % width, cell->id / width}, true, false);
    } else {
        Log::Info("{}格子满了", NameOf(team));
        if (fullTips) UIManager::ShowToast("Full_Grid");
    }
    GameControl::Instance()->UpdateLivePower();
    return hasRoom;
}

void MatrixMaker::AddGridRolesByPoint(TeamEnum team, RoleType type, int level, Int2 point, bool haveParticle,
                                      bool isHelper) {
    // A helper cell is also indexed with the width of the team's grid, so the caller's point must
    // suit that. An index outside the list throws.
    GridMessage& cell = (isHelper ? gridList_Helper : CellsOf(team)).at(point.x + SizeOf(team).x * point.y);
    const bool isHero = HerosConfig::IsHeroType(type);

    // A hero is one unit whatever its level. A soldier cell of level 3 gets 3 units, one of level
    // 12 gets 9 but keeps 12 as its level.
    GridMessage::Roles roles(isHero ? 1 : std::min(level, GridMessage::kMaxRoles));
    for (Ref<Soldier>& role : roles) role = isHero ? CreateHero(type, team) : CreateRole(type, team);

    GridMessage content(cell.id, *cell.gridObj, level, team, type, std::move(roles), isHelper, true);
    // Override returns the units now on the cell, not those it replaces, so a cell should be empty
    // beforehand. InitPlayerMatrix, PlaceFormation and AddGridRoles all arrive with empty cells.
    fightControl->AddRole(cell.ChangeMessage(GridChangeType::Override, content));
    if (haveParticle && !isHero) ParticleMaker::Instance()->Play("RoleCreate", cell.gridObj->Position());
}

Soldier& MatrixMaker::CreateRole(RoleType type, TeamEnum team) {
    return CreateUnit(RolesMessage::Instance().GetRolePrefab(type), team);
}

Soldier& MatrixMaker::CreateHero(RoleType heroType, TeamEnum team) {
    return CreateUnit(HerosMessage::Instance().GetHeroPrefab(heroType), team);
}

void MatrixMaker::UpdatePlayerGridOpenNum(int num) {
    playerGridActiveNum = num;
    // The first num ranks are shown and the rest hidden, so a smaller num closes cells again.
    for (int rank = 0; rank < std::ssize(playerGridPosition); ++rank) {
        gridList_Player.at(playerGridPosition[rank]).gridObj->SetActive(rank < num);
    }
    UpdateHelperMatrix(DataManager::Instance()->HelperMatrixCount());
}

bool MatrixMaker::ChangePlayerHeroInGrid(const std::string& changeType, RoleType type, int level) {
    // AddGridRoles makes its own check of the game's state and updates the live power itself.
    if (changeType == "Add") return AddGridRoles(TeamEnum::Player, type, level, false);

    const bool recall = changeType == "Recycle";
    if ((!recall && changeType != "Update") || !PlayerIsBuilding()) return false;

    bool found = false;
    for (GridMessage& cell : gridList_Player) {
        if (cell.type != type) continue;
        found = true;
        if (recall) {
            ClearCell(cell);
        } else {
            cell.level = level;
            // The cell is its own source, so that the new level reaches the label and the save.
            // The returned units are dropped because they are already in the battle.
            cell.ChangeMessage(GridChangeType::Override, cell);
        }
    }
    GameControl::Instance()->UpdateLivePower();
    return found;
}

void MatrixMaker::DelectRandomPlayer() {
    // Takes the soldier cell with the lowest id, without a draw. Heroes are passed over, and a
    // board without soldiers is left as it is.
    const auto cell = std::ranges::find_if(gridList_Player, &GridMessage::HoldsSoldiers);
    if (cell == gridList_Player.end()) return;
    ClearCell(*cell);
    GameControl::Instance()->UpdateLivePower();
}

void MatrixMaker::FirstFightMatrix() {
    lockMerge = true;
    for (GridMessage& cell : gridList_Player) {
        // Switched off ahead of ClearCell, so that emptying the cell is not written over the
        // player's saved board.
        cell.dataRecordFlag = false;
        ClearCell(cell);
    }
    const MatrixEnemyConfig& config = MatrixEnemyConfig::Instance();
    const EnemyWaves army = config.GetFirstFightMatrixList(TeamEnum::Player);
    if (!army.formations.empty()) PlaceFormation(TeamEnum::Player, army.formations.front());
    SetEnemyWaves(config.GetFirstFightMatrixList(TeamEnum::Enemy));
}

int MatrixMaker::GridRemain(const Cells& list, TeamEnum team) const {
    // The player's room is counted from the open cells, the enemy's from the whole grid. Heroes
    // take up room in both.
    return (team == TeamEnum::Player ? playerGridActiveNum : enemySize.x * enemySize.y) - GridUnitNum(list, true);
}

int MatrixMaker::GridUnitNum(const Cells& list, bool heroCount) {
    return static_cast<int>(std::ranges::count_if(
        list, [heroCount](const GridMessage& cell) { return heroCount ? !cell.IsEmpty() : cell.HoldsSoldiers(); }));
}

int MatrixMaker::PlayerGridUnitNum(bool heroCount) const {
    return GridUnitNum(gridList_Player, heroCount);
}

int MatrixMaker::PlayerGridRemain(bool heroCount) const {
    // With 10 open cells, 4 soldier cells and 1 hero, this gives 5 when heroes count and 6 when
    // they do not.
    return playerGridActiveNum - PlayerGridUnitNum(heroCount);
}

void MatrixMaker::RewardTips(const std::vector<std::int64_t>& rewards) {
    for (const GridMessage& cell : gridList_Player) {
        // The list is indexed by cell id and needs an entry for each player cell, since a short
        // one throws. Zero and negative rewards show nothing.
        if (rewards.at(cell.id) > 0) FloatReward(cell.gridObj->Position(), rewards[cell.id]);
    }
}

// Rows run back from the front along -x and columns along -z, so both grids read from the camera as they are written.
Vec3 MatrixMaker::HomePosition(const GridMessage& cell) const {
    // Enemy id 9 on the grid of 7 is (2, 1), which is (-1, -2) from the centre. It stands two
    // cells beyond playerEnemyDistance on x and one cell along +z.
    const Int2 grid = SizeOf(cell.team);
    const Vec2 fromCenter = (Vec2{cell.id % grid.x, cell.id / grid.x} - Vec2{grid - 1} * 0.5f) * gridDistance;
    return {(cell.team == TeamEnum::Enemy ? playerEnemyDistance : 0) - fromCenter.y, 0, -fromCenter.x};
}

void MatrixMaker::BuildGrid(TeamEnum team) {
    const Int2 grid = SizeOf(team);
    for (int id = 0; id < grid.x * grid.y; ++id) {
        Node& node = Instantiate(gridObj, &GetNode());
        // Cells are appended in id order, so a cell's id is also its index. The lookups by id rely
        // on this and on the list being empty at the start.
        CellsOf(team).emplace_back(id, node, 0, team, RoleType::None, GridMessage::Roles{}, false, true);
        node.SetLocalPosition(HomePosition(CellsOf(team).back()));
        // Of the enemy's grid only the units show.
        node.SetActive(team == TeamEnum::Player);
    }
}

void MatrixMaker::PlaceFormation(TeamEnum team, const Formation& formation) {
    for (int y = 0; y < SizeOf(team).y; ++y) {
        for (int x = 0; x < SizeOf(team).x; ++x) {
            // A formation is indexed x first and is 7 by 7, so a team's grid may not be larger
            // either way, or this throws.
            const MatrixDate& cell = formation.at(x).at(y);
            if (cell.type != RoleType::None) AddGridRolesByPoint(team, cell.type, cell.level, {x, y}, false, false);
        }
    }
}

GridMessage* MatrixMaker::FirstFreeCell(TeamEnum team) {
    Cells& cells = CellsOf(team);
    const bool byRank = team == TeamEnum::Player;
    const int count = byRank ? playerGridActiveNum : static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
        // The player's cells are tried in the order they open, the enemy's by id. The open count
        // must not exceed the list of positions.
        GridMessage& cell = cells.at(byRank ? playerGridPosition.at(i) : i);
        if (cell.IsEmpty()) return &cell;
    }
    return nullptr;
}

void MatrixMaker::SetEnemyWaves(EnemyWaves waves) {
    matrixEnemyList = std::move(waves.formations);
    enemyWavePower = std::move(waves.powers);
    // Reads the two lists just replaced, so it comes last. It also clears the units of the old
    // waves.
    CreateEnemyMatrix(1);
}

void MatrixMaker::ClearCell(GridMessage& cell) {
    fightControl->DeleteRole(cell.ChangeMessage(GridChangeType::Clear, cell));
}

Soldier& MatrixMaker::CreateUnit(const Prefab& model, TeamEnum team) {
    Node& unit = Instantiate(model, &fightControl->GetNode());
    // The two teams are turned 180 degrees apart, to face each other along x.
    unit.SetLocalEuler({0, team == TeamEnum::Player ? 90 : -90, 0});
    return unit.Get<Soldier>();
}

// The board and the hero cards are saved apart. A hero marked as placed but not on the board could never be recalled.
void MatrixMaker::MatchHeroMarks() {
    DataManager& data = *DataManager::Instance();
    for (int index = 0; index < HerosConfig::Instance().TypeNum(); ++index) {
        const RoleType hero = HerosConfig::GetRoleTypeByHeroIndex(index);
        const bool onBoard = std::ranges::count(gridList_Player, hero, &GridMessage::type) > 0;
        // The board decides, in both directions: a missing hero loses its mark and a standing one
        // gains it. Marks that already agree are left alone.
        if (data.GetHeroCardMessage(hero).inGrid != onBoard) data.ChangeHeroInGrid(hero, onBoard);
    }
}

void MatrixMaker::UpdateGridOpenLine(int lines) {
    // Two rows give 0. Four rows put the column two cells back, at -2 * gridDistance, and the
    // clear area at -3.5 * gridDistance.
    const float helperX = -static_cast<float>(lines - kFewestRows) * gridDistance;
    gridHelperParent->SetLocalPosition({helperX, 0, 0});
    clearGrid->SetLocalPosition({helperX - kClearAreaGap * gridDistance, 0, 0});
    for (GridMessage& cell : gridList_Helper) cell.UpdateRolePosition();
}

}  // namespace tarvek

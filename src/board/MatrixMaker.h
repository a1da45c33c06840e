#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/GridMessage.h"
#include "board/MatrixEnemyConfig.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tarvek {

class FightControl;
class Soldier;

// The formation board: the player's grid, the unseen grid that the enemy stands on, and the helper column. It makes
// the units and hands them to the battle, and takes the pointer while the player builds. The battle switches its node
// off.
class MatrixMaker : public Component {
public:
    using Cells = std::vector<GridMessage>;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    // --- Building the board (MatrixMaker.cpp) ---

    // Once a scene, when the saved state is loaded. The cells keep their addresses from then on.
    void Init();
    void InitPlayerMatrix();
    void InitEnemyMatrix();
    // Waves count from 1.
    void CreateEnemyMatrix(int wave);
    void UpdateEnemyMatrix(int wave);
    int WaveNum() const { return static_cast<int>(matrixEnemyList.size()); }

    // Puts a unit on the first free cell. The player's side takes none once the fight has begun.
    bool AddGridRoles(TeamEnum team, RoleType type, int level, bool fullTips);
    void AddGridRolesByPoint(TeamEnum team, RoleType type, int level, Int2 point, bool haveParticle, bool isHelper);
    Soldier& CreateRole(RoleType type, TeamEnum team);
    Soldier& CreateHero(RoleType heroType, TeamEnum team);

    void UpdatePlayerGridOpenNum(int num);
    // `changeType` is "Add", "Recycle" or "Update". Answers whether the board changed.
    bool ChangePlayerHeroInGrid(const std::string& changeType, RoleType type, int level);
    // Makes room by clearing the first soldier cell.
    void DelectRandomPlayer();
    // Replaces both armies by those of the tutorial's first fight. Nothing is saved from then on.
    void FirstFightMatrix();

    int GridRemain(const Cells& list, TeamEnum team) const;
    static int GridUnitNum(const Cells& list, bool heroCount);
    int PlayerGridUnitNum(bool heroCount) const;
    int PlayerGridRemain(bool heroCount) const;

    // Floats each cell's earnings up from it; `rewards` is by cell id.
    void RewardTips(const std::vector<std::int64_t>& rewards);

    // --- Dragging and merging (MatrixMakerInput.cpp) ---

    // The nearest shown cell within reach of a point, other than the held one; or null.
    GridMessage* CheckClickCloseGrid(const Vec3& point, Cells& list);
    // The player's cell whose square a point of the ground falls in (beyond the board's edge, the nearest within
    // reach); null when that cell is not shown.
    GridMessage* CellUnder(const Vec3& point);
    // The shown helper slot whose square a point of the ground falls in, or null. The column stands a whole row behind
    // the last row in use, so no slot's square meets a cell's.
    const GridMessage* SlotUnder(const Vec3& point) const;
    void ClearGridDisplay(bool isShow);
    void SetClearGridAlpha(float alpha);
    // Puts down at once every cell that is still moving, so that the units set off from their places.
    void Settle();

    // A pair of cells that can merge, in either order; (-1, -1) or nothing when there is none.
    Int2 FindMergeGridIndex() const;
    std::optional<std::array<GridMessage*, 2>> FindMergeGridMessage();
    // The first pair of cells that can merge, in the board's order, as cell ids.
    std::optional<Int2> FirstMergePair() const;
    // The soldier cell of the lowest level, which is the cheapest to clear; or null.
    GridMessage* FindMinGridMessage();
    // No cell is free and nothing can merge.
    bool IsJammed() const;

    // Starts or stops the automatic merge, as `autoMergeFlag` says.
    void InitAutoMerge();

    // --- The helper column (MatrixMakerHelpers.cpp) ---

    struct HelperRole {
        RoleType type;
        int level;
    };

    void InitHelperMatrix();
    void UpdateHelperMatrix(int owned);
    std::vector<HelperRole> GetHelperRoleList() const;
    // Fills the empty slots that the player owns. Helpers who come after the fight has begun join it.
    void CallHelperMatrix(bool withSound);
    // False, with a message, once the helpers have been called in this scene.
    bool CallHelperMatrixCheck() const;

    // After every merge, by hand or automatic.
    Event<> MergeEvent;

    Prefab gridObj;
    float gridDistance = 3.75f;
    Prefab gridHelperObj;
    Ref<Node> gridHelperParent;
    Ref<FightControl> fightControl;
    // From the player's grid to the enemy's, and from one wave to the next.
    float playerEnemyDistance = 30;
    // How far from a cell's centre a press or a drop still counts.
    float clickGridDistance = 3;
    float gridHeight = 0.1f;
    Ref<Node> clearGrid;
    // A cell at rest, and while it is held.
    std::array<Picture, 2> gridPic;

    int playerGridActiveNum = 25;
    // Cell ids in the order in which they open.
    std::vector<int> playerGridPosition;
    Int2 size{0};
    Int2 enemySize{0};
    // Each indexed by cell id.
    Cells gridList_Player;
    Cells gridList_Enemy;
    Cells gridList_Helper;
    std::vector<Formation> matrixEnemyList;
    std::vector<int> enemyWavePower;

    // Slots owned, and slots there are.
    int helperNum = 5;
    int helperMaxNum = 5;
    bool helperSet = false;

    // The held cell.
    GridMessage* clickGridMessage = nullptr;
    bool lockMerge = false;
    // The clear area takes nothing: the first lesson needs its three units.
    bool lockClear = false;
    bool autoMergeFlag = false;
    // Whether the automatic merge is running. It follows `autoMergeFlag` between two merges.
    bool autoMergeUpdateFlag = false;

private:
    enum class AutoMergeStatu { Idle, Move, Merge, Wait };

    Vec3 HomePosition(const GridMessage& cell) const;
    Cells& CellsOf(TeamEnum team) { return team == TeamEnum::Enemy ? gridList_Enemy : gridList_Player; }
    Int2 SizeOf(TeamEnum team) const { return team == TeamEnum::Enemy ? enemySize : size; }
    void BuildGrid(TeamEnum team);
    void PlaceFormation(TeamEnum team, const Formation& formation);
    GridMessage* FirstFreeCell(TeamEnum team);
    void SetEnemyWaves(EnemyWaves waves);
    void ClearCell(GridMessage& cell);
    Soldier& CreateUnit(const Prefab& model, TeamEnum team);
    void MatchHeroMarks();
    void UpdateGridOpenLine(int lines);

    void GridPress();
    void HelperUnlockMouseClick();
    void GridDrag();
    void NotePointerTravel();
    void GridRelease();
    void DropOnClearArea(GridMessage& held);
    void MergeCells(GridMessage& target, GridMessage& source);
    void SlideHome(GridMessage& cell);
    void Slide(GridMessage& cell, const Vec3& localPosition);
    bool IsAutoMerging(const GridMessage& cell) const;
    void AutoMergeUpdate();

    void ShowHelperPrice(Node& lock, int slot) const;

    Tween clearGridFade;

    // Where the held cell was picked up, in screen pixels, and whether the pointer has since gone farther than a tap.
    Vec2 pressPoint{0};
    bool pressMoved = false;

    GridMessage* autoMergeGridMessage = nullptr;
    GridMessage* autoMergeGridMessageTarget = nullptr;
    AutoMergeStatu autoMergeStatu = AutoMergeStatu::Idle;
    float autoMergeGap = 0;
};

}  // namespace tarvek

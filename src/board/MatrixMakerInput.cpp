/*
 * Turns the pointer into moves on the board and runs the automatic merge beside it. OnUpdate
 * starts a press, which either asks for a helper slot or picks up a cell into clickGridMessage;
 * while that is set, GridDrag carries the cell and GridRelease merges, swaps, clears or returns
 * it. The automatic merge steps through its own states and keeps its pair in two pointers, which
 * the searches for a press or a drop leave out. Both ways merge through MergeCells and slide the
 * cells home with tweens.
 */
#include "battle/FightControl.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "data/DataManager.h"
#include "data/ParticleMaker.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/widgets/Panel.h"
#include "ui/UIManager.h"

namespace tarvek {
namespace {

constexpr float kPointerReach = 1000;
// How high a carried cell floats, and how fast it catches up with the pointer.
constexpr float kCarryHeight = 2;
constexpr float kCarryRate = 15;
constexpr float kSlideSeconds = 0.2f;
constexpr float kClearAreaReach = 5;
constexpr float kClearAreaFadeSeconds = 0.2f;
constexpr float kAutoMergePauseSeconds = 0.3f;
// How far a finger may wander, in interface units, and still only have tapped, as phones count a tap.
constexpr float kTapSlop = 24;

// Gives nothing when the ray from the camera meets no Ground collider within reach, so callers
// must handle a pointer off the ground.
std::optional<Vec3> PointerOnGround() {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Physics::Raycast(ray, kPointerReach, LayerMask::Named({"Ground"}));
    if (!hit) return std::nullopt;
    return hit->point;
}

}  // namespace

void MatrixMaker::OnUpdate() {
    // A press that landed on a window is not for the board. One on a helper slot is for the slot alone, whatever cell
    // may be near.
    if (Input::PointerDown() && UIManager::gameClickFlag()) {
        const std::optional<Vec3> point = PointerOnGround();
        if (point && SlotUnder(*point)) {
            HelperUnlockMouseClick();
        } else {
            GridPress();
        }
    }
    if (clickGridMessage && Input::PointerHeld()) GridDrag();
    if (clickGridMessage && Input::PointerUp()) GridRelease();
    if (autoMergeUpdateFlag) AutoMergeUpdate();
}

// Measures to where each cell is now, so one still sliding is found at its present place. Of two
// equally near, the earlier in the list wins.
GridMessage* MatrixMaker::CheckClickCloseGrid(const Vec3& point, Cells& list) {
    GridMessage* nearest = nullptr;
    float least = kInfinity;
    for (GridMessage& cell : list) {
        if (&cell == clickGridMessage || IsAutoMerging(cell) || !cell.gridObj->IsActive()) continue;
        const float distance = Distance(cell.gridObj->Position(), point);
        if (distance >= least) continue;
        least = distance;
        nearest = &cell;
    }
    return least <= clickGridDistance ? nearest : nullptr;
}

GridMessage* MatrixMaker::CellUnder(const Vec3& point) {
    const Vec3 local = Horizontal(GetNode().ToLocal(point));
    GridMessage* nearest = nullptr;
    float least = kInfinity;
    // Measures to the home places, so the held cell counts at its own square though its node is
    // away. Hidden cells compete too: a point nearest to one gives null rather than a shown
    // neighbour.
    for (GridMessage& cell : gridList_Player) {
        const float distance = Distance(HomePosition(cell), local);
        if (distance >= least) continue;
        least = distance;
        nearest = &cell;
    }
    return nearest && least <= clickGridDistance && nearest->gridObj->IsActive() ? nearest : nullptr;
}

const GridMessage* MatrixMaker::SlotUnder(const Vec3& point) const {
    const Vec3 local = gridHelperParent->ToLocal(point);
    // At the default spacing of 3.75 this is 1.875. The test below is strict, so a point exactly
    // on the edge belongs to no slot; height is ignored.
    const float half = gridDistance * 0.5f;
    for (const GridMessage& slot : gridList_Helper) {
        const Vec3 offset = local - slot.gridObj->LocalPosition();
        if (slot.gridObj->IsActive() && std::abs(offset.x) < half && std::abs(offset.z) < half) return &slot;
    }
    return nullptr;
}

void MatrixMaker::ClearGridDisplay(bool isShow) {
    // The new fade starts from the alpha reached so far, so a quick release after a press turns it
    // round without a jump.
    clearGridFade.Kill();
    clearGridFade = TweenValue(this, clearGrid->Get<SpriteRenderer>().GetColor().a, isShow ? 1 : 0,
                               kClearAreaFadeSeconds, [this](float alpha) { SetClearGridAlpha(alpha); });
}

void MatrixMaker::SetClearGridAlpha(float alpha) {
    clearGrid->Get<SpriteRenderer>().SetColor(kWhite.WithAlpha(alpha));
    clearGrid->Get<TextMesh>("Label").SetColor(kWhite.WithAlpha(alpha));
}

void MatrixMaker::Settle() {
    for (GridMessage& cell : gridList_Player) {
        KillTweens(*cell.gridObj);
        cell.gridObj->SetLocalPosition(HomePosition(cell));
        cell.UpdateRolePosition();
    }
}

// --- By hand ---

void MatrixMaker::GridPress() {
    if (lockMerge || clickGridMessage) return;
    const std::optional<Vec3> point = PointerOnGround();
    GridMessage* cell = point ? CheckClickCloseGrid(*point, gridList_Player) : nullptr;
    if (!cell || cell->IsEmpty()) return;

    clickGridMessage = cell;
    pressPoint = Input::PointerPosition();
    pressMoved = false;
    // A cell caught while sliding home must stop, or the tween and GridDrag would both set its
    // position.
    KillTweens(*cell->gridObj);
    cell->gridObj->Get<SpriteRenderer>().SetPicture(gridPic[1]);
    ClearGridDisplay(!lockClear);
    UIManager::Instance()->MenuButtonDisplay(false);
}

void MatrixMaker::HelperUnlockMouseClick() {
    const std::optional<Vec3> point = PointerOnGround();
    const GridMessage* slot = point ? SlotUnder(*point) : nullptr;
    // Of the shown slots only the one for sale has an id as high as helperNum, so a press on an
    // owned slot does nothing.
    if (slot && slot->id >= helperNum) DataManager::Instance()->UnlockHelperMatrix(slot->id);
}

// Does not take pressMoved back, so a finger that wanders off and returns is still dragging. At 2
// pixels per interface unit the limit is 48 pixels.
void MatrixMaker::NotePointerTravel() {
    const float slop = kTapSlop * WidgetRoot::PixelsPerUnit();
    if (glm::distance(Input::PointerPosition(), pressPoint) > slop) pressMoved = true;
}

void MatrixMaker::GridDrag() {
    NotePointerTravel();
    const std::optional<Vec3> point = PointerOnGround();
    if (!point) return;
    Node& held = *clickGridMessage->gridObj;
    const Vec3 aim{point->x, gridHeight + kCarryHeight, point->z};
    // Covers a share of the remaining gap, at 60 frames a second a quarter each frame, so the cell
    // trails the pointer.
    held.SetPosition(Lerp(held.Position(), aim, Time::Delta() * kCarryRate));
    clickGridMessage->UpdateRolePosition();
}

void MatrixMaker::GridRelease() {
    GridMessage& held = *clickGridMessage;
    NotePointerTravel();
    // A tap puts the cell back. A drop is decided where the finger leaves the board, not where the cell, which lags
    // behind it, happens to be; and it goes to the cell under the finger, which may be the held one's own.
    const std::optional<Vec3> point = pressMoved ? PointerOnGround() : std::nullopt;
    GridMessage* const under = point ? CellUnder(*point) : nullptr;
    GridMessage* const target = under && under != &held && !IsAutoMerging(*under) ? under : nullptr;
    if (target) {
        if (held.CheckMerge(*target)) {
            MergeCells(*target, held);
        } else {
            target->ChangeMessage(GridChangeType::Exchange, held);
        }
        // Done before SlideHome, so that the target sets off from where the held cell was let go.
        target->gridObj->SetPosition(held.gridObj->Position());
        SlideHome(*target);
    } else if (point && !lockClear &&
               Distance(Horizontal(*point), Horizontal(clearGrid->Position())) < kClearAreaReach) {
        DropOnClearArea(held);
    }

    SlideHome(held);
    held.gridObj->Get<SpriteRenderer>().SetPicture(gridPic[0]);
    ClearGridDisplay(false);
    clickGridMessage = nullptr;
    UIManager::Instance()->MenuButtonDisplay(true);
    GameControl::Instance()->UpdateLivePower();
}

void MatrixMaker::DropOnClearArea(GridMessage& held) {
    if (!held.HoldsSoldiers()) {
        UIManager::ShowToast("ClearGrid_Fail_Hero");
    } else if (PlayerGridUnitNum(false) < 2) {
        // Heroes earn nothing, so without soldiers the player could never recruit again.
        UIManager::ShowToast("ClearGrid_Fail_HaveRole");
    } else {
        ClearCell(held);
    }
}

void MatrixMaker::MergeCells(GridMessage& target, GridMessage& source) {
    // Callers test CheckMerge first, as nothing here does. What ChangeMessage hands back goes
    // straight to DeleteRole, and the event comes last, when the cells have already changed.
    fightControl->DeleteRole(target.ChangeMessage(GridChangeType::Merge, source));
    ParticleMaker::Instance()->Play("RoleLevelUp", target.gridObj->Position());
    MergeEvent();
}

void MatrixMaker::SlideHome(GridMessage& cell) {
    Slide(cell, HomePosition(cell));
}

void MatrixMaker::Slide(GridMessage& cell, const Vec3& localPosition) {
    KillTweens(*cell.gridObj);
    // The units follow because each step places them again. The step holds the cell by reference,
    // which relies on cells keeping their addresses.
    MoveLocalTo(*cell.gridObj, localPosition, kSlideSeconds).OnStep([&cell] { cell.UpdateRolePosition(); });
}

// --- Searches ---

Int2 MatrixMaker::FindMergeGridIndex() const {
    const std::optional<Int2> pair = FirstMergePair();
    if (!pair) return Int2{-1};
    // Picks at random which of the two moves onto the other, since AutoMergeUpdate takes the first
    // of the pair as its source.
    return Random::Range(0, 2) == 1 ? *pair : Int2{pair->y, pair->x};
}

std::optional<std::array<GridMessage*, 2>> MatrixMaker::FindMergeGridMessage() {
    const Int2 pair = FindMergeGridIndex();
    if (pair.x < 0) return std::nullopt;
    return std::array{&gridList_Player[pair.x], &gridList_Player[pair.y]};
}

GridMessage* MatrixMaker::FindMinGridMessage() {
    GridMessage* lowest = nullptr;
    for (GridMessage& cell : gridList_Player) {
        if (cell.HoldsSoldiers() && (!lowest || cell.level < lowest->level)) lowest = &cell;
    }
    return lowest;
}

bool MatrixMaker::IsJammed() const {
    return PlayerGridRemain(true) <= 0 && !FirstMergePair();
}

std::optional<Int2> MatrixMaker::FirstMergePair() const {
    for (auto first = gridList_Player.begin(); first != gridList_Player.end(); ++first) {
        // Starting after the first cell tests each pair once: 25 cells take at most 25 * 24 / 2 =
        // 300 checks.
        for (auto second = std::next(first); second != gridList_Player.end(); ++second) {
            if (first->CheckMerge(*second)) return Int2{first->id, second->id};
        }
    }
    return std::nullopt;
}

// --- The automatic merge ---

void MatrixMaker::InitAutoMerge() {
    if (autoMergeGridMessage) SlideHome(*autoMergeGridMessage);
    autoMergeGridMessage = autoMergeGridMessageTarget = nullptr;
    autoMergeStatu = AutoMergeStatu::Idle;
    autoMergeGap = 0;
    autoMergeUpdateFlag = autoMergeFlag;
}

// True also of any cell that looks the same as one of the pair.
bool MatrixMaker::IsAutoMerging(const GridMessage& cell) const {
    // The two pointers are set and cleared together, so testing the source is enough before
    // reading both.
    return autoMergeGridMessage && (cell == *autoMergeGridMessage || cell == *autoMergeGridMessageTarget);
}

// Goes from Idle through Move and Merge to Wait, and InitAutoMerge leads back to Idle. One case
// runs per frame, so a round takes the 0.2 s slide and the 0.3 s pause plus the frames between.
// With no pair to merge, Idle searches again each frame.
void MatrixMaker::AutoMergeUpdate() {
    GridMessage*& source = autoMergeGridMessage;
    GridMessage*& target = autoMergeGridMessageTarget;
    switch (autoMergeStatu) {
        case AutoMergeStatu::Idle:
            if (const auto pair = FindMergeGridMessage()) {
                source = pair->front();
                target = pair->back();
                Slide(*source, target->gridObj->LocalPosition() + kUp * kCarryHeight);
                // Move counts down this time and does not ask the tween whether it has arrived, so
                // both must use kSlideSeconds.
                autoMergeGap = kSlideSeconds;
                autoMergeStatu = AutoMergeStatu::Move;
            }
            break;
        case AutoMergeStatu::Move:
            autoMergeGap -= Time::Delta();
            if (autoMergeGap <= 0) autoMergeStatu = AutoMergeStatu::Merge;
            break;
        case AutoMergeStatu::Merge:
            // The player may have been holding one of the two, and have put it elsewhere since.
            if (source->CheckMerge(*target)) MergeCells(*target, *source);
            source->gridObj->SetPosition(target->gridObj->Position());
            SlideHome(*source);
            GameControl::Instance()->UpdateLivePower();
            autoMergeGap = kAutoMergePauseSeconds;
            autoMergeStatu = AutoMergeStatu::Wait;
            break;
        case AutoMergeStatu::Wait:
            autoMergeGap -= Time::Delta();
            if (autoMergeGap <= 0) InitAutoMerge();
            break;
    }
}

}  // namespace tarvek

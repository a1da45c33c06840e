/*
 * Keeps what one cell of the board holds, and applies merges, takeovers, swaps and clearings to
 * it. ChangeMessage is the entry for these: it picks the operation, then records the outcome for
 * the player's own cells. The operations change level, type and roles first and end in Refresh,
 * which brings the soldiers' positions, the label and the plate into line. Cells share their
 * soldiers by reference, so moving a unit means handing over references.
 */
#include "board/GridMessage.h"

#include <algorithm>
#include <utility>

#include "battle/Soldier.h"
#include "data/DataManager.h"
#include "data/DataSave.h"
#include "data/HerosConfig.h"
#include "data/RolesMessage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "ui/WindowTools.h"

namespace tarvek {
namespace {

constexpr float kRoleSpacing = 1.1f;
constexpr Color kHeroPlate{0.3f, 0.24f, 0.2f};

// A soldier cell shows its kind's glyph before the level, as in "L3" after the glyph; a hero cell
// shows the level alone.
std::string LabelText(const GridMessage& cell) {
    if (cell.IsEmpty()) return "";
    return fmt::format("{}L{}", cell.HoldsSoldiers() ? KindGlyph(cell.type) : "", cell.level);
}

// A whole army wears one colour, so the plates tell its kinds apart.
Color PlateColor(const GridMessage& cell) {
    if (cell.IsEmpty()) return kWhite.WithAlpha(0);
    return cell.HoldsSoldiers() ? RolesMessage::Instance().GetRoleMessage(cell.type).color : kHeroPlate;
}

}  // namespace

// Row n - 1 holds the places of n soldiers, so a cell of three reads row 2. Offsets are relative
// to the cell's centre, before kRoleSpacing.
const std::array<std::vector<Vec2>, GridMessage::kMaxRoles> GridMessage::rolePositionRate{{
    {{0, 0}},
    {{-0.65f, 0}, {0.65f, 0}},
    {{-0.692f, -0.4f}, {0, 0.8f}, {0.692f, -0.4f}},
    {{-0.65f, 0.65f}, {0.65f, 0.65f}, {-0.65f, -0.65f}, {0.65f, -0.65f}},
    {{-0.7f, 0.7f}, {0.7f, 0.7f}, {-0.7f, -0.7f}, {0.7f, -0.7f}, {0, 0}},
    {{-1, 0.7f}, {1, 0.7f}, {-1, -0.7f}, {1, -0.7f}, {0, 0.7f}, {0, -0.7f}},
    {{0, 0}, {0, 1}, {0.866f, 0.5f}, {0.866f, -0.5f}, {0, -1}, {-0.866f, -0.5f}, {-0.866f, 0.5f}},
    {{-1, 1}, {0, 1}, {1, 1}, {-0.5f, 0}, {0.5f, 0}, {-1, -1}, {0, -1}, {1, -1}},
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}},
}};

GridMessage::GridMessage(int id, Node& gridObj, int level, TeamEnum team, RoleType type, Roles roles, bool isHelper,
                         bool dataRecordFlag)
    : id(id),
      gridObj(gridObj),
      level(level),
      team(team),
      type(type),
      roles(std::move(roles)),
      helperFlag(isHelper),
      dataRecordFlag(dataRecordFlag) {
    UpdateRolePosition();
}

// Leaves out the id and the soldiers, so a cell equals itself; CheckMerge therefore compares ids
// as well.
bool GridMessage::operator==(const GridMessage& other) const {
    return team == other.team && type == other.type && level == other.level;
}

bool GridMessage::HoldsSoldiers() const {
    return !IsEmpty() && !HerosConfig::IsHeroType(type);
}

bool GridMessage::CheckMerge(const GridMessage& other) const {
    return HoldsSoldiers() && *this == other && id != other.id && level < RolesConfig::Instance().MaxLevel();
}

// What comes back depends on the change: the soldiers left over from a merge, the ones taken over
// by an override, the former ones of a cleared cell, and nothing for an exchange.
GridMessage::Roles GridMessage::ChangeMessage(GridChangeType changeType, GridMessage& other) {
    Roles result;
    switch (changeType) {
        case GridChangeType::Merge:
            result = Absorb(other);
            break;
        case GridChangeType::Override:
            result = TakeOver(other);
            break;
        case GridChangeType::Exchange:
            Swap(other);
            break;
        case GridChangeType::Clear:
            result = Empty();
            break;
    }

    if (team == TeamEnum::Player && !helperFlag && dataRecordFlag) {
        const bool merged = changeType == GridChangeType::Merge;
        // Read after the change, so a merge records the raised level here, and the other cell,
        // emptied by then, as level 0 with no type.
        std::vector<MatrixDate> records{{type, level, id}};
        if (merged || changeType == GridChangeType::Exchange) records.push_back({other.type, other.level, other.id});
        // The board, and what a merge unlocks and pays for, in one commit.
        const DataSave::Batch batch;
        DataManager::Instance()->ChangeGridMessage(changeType, records);
        DataManager::Instance()->ChangeGridCheck(merged, type, level);
    }
    return result;
}

void GridMessage::CloneValue(GridMessage& origin, const GridMessage& value) {
    // The id, the node and the two flags belong to the place on the board and stay behind.
    origin.level = value.level;
    origin.team = value.team;
    origin.type = value.type;
    origin.roles = value.roles;
    origin.Refresh();
}

void GridMessage::UpdateRolePosition() {
    const Vec3 center = gridObj->Position();
    // A hero stands alone in the middle of its cell.
    const std::size_t placed = HerosConfig::IsHeroType(type) ? std::min<std::size_t>(roles.size(), 1) : roles.size();
    for (std::size_t i = 0; i < placed; ++i) {
        // An empty cell never gets here, as the loop has no turns, so size() - 1 cannot wrap
        // around.
        const Vec2 offset = rolePositionRate[roles.size() - 1][i];
        // The table's second number runs along x and its first against z: {0, 0.8} ends up 0.88
        // along x from the centre.
        roles[i]->GetNode().SetPosition(center + Vec3{offset.y, 0, -offset.x} * kRoleSpacing);
    }
}

GridMessage::Roles GridMessage::Absorb(GridMessage& other) {
    Roles spare = other.Empty();
    // Two level 3 cells of three soldiers each become one of level 4 with four soldiers, and two
    // are returned as spare. Past kMaxRoles only the level grows, and all the other cell's
    // soldiers come back. Up to that level the other cell must hold at least one soldier, since
    // the first is taken without a check.
    if (++level <= kMaxRoles) {
        roles.push_back(spare.front());
        spare.erase(spare.begin());
    }
    // Runs after the newcomer has joined, so that it gets the new level too.
    for (const Ref<Soldier>& role : roles) role->UpdateMessage(level);
    Refresh();
    return spare;
}

GridMessage::Roles GridMessage::TakeOver(const GridMessage& other) {
    CloneValue(*this, other);
    for (const Ref<Soldier>& role : roles) {
        role->SetTeam(team);
        role->InitMessage(type, level);
    }
    return roles;
}

void GridMessage::Swap(GridMessage& other) {
    // The copy is needed because the first CloneValue overwrites this cell's values before the
    // second one reads them.
    const GridMessage before = *this;
    CloneValue(*this, other);
    CloneValue(other, before);
}

GridMessage::Roles GridMessage::Empty() {
    // The soldiers are taken out before Refresh, which then moves nobody and blanks the label and
    // the plate.
    Roles former = std::exchange(roles, {});
    level = 0;
    type = RoleType::None;
    Refresh();
    return former;
}

void GridMessage::Refresh() {
    UpdateRolePosition();
    gridObj->Get<TextMesh>("Label").text = LabelText(*this);
    gridObj->Get<SpriteRenderer>("Label/Plate").SetColor(PlateColor(*this));
}

}  // namespace tarvek

#include <algorithm>
#include <charconv>

#include "board/MatrixEnemyConfig.h"
#include "data/Authoring.h"
#include "data/DataManager.h"
#include "data/GameTime.h"
#include "data/HerosConfig.h"
#include "data/MyTools.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace tarvek {
namespace {

constexpr int kCenter = kEnemySize / 2;
constexpr int kTopGeneratedLevel = 10;
// The power a search for the nearest cell starts from: a cell must come nearer than this to be taken.
constexpr int kNoCellPower = -1000;
// A cell that finds no free place in this many draws is left out.
constexpr int kPlacementDraws = 199;
// How far a cell's share of the power strays from an even share, either way.
constexpr float kLeastStray = 0.1f;
constexpr float kMostStray = 0.3f;

// --- The text form of a formation ---

using Rows = std::array<std::string, kEnemySize>;

constexpr std::array<std::string_view, 5> kSoldierCodes{"Sh", "Ar", "St", "Sw", "Ca"};

// What a cell of this kind is written with, ahead of its level.
std::string KindCode(RoleType type) {
    if (HerosConfig::IsHeroType(type)) return fmt::format("H{}:", HerosConfig::GetHeroIndexByType(type) + 1);
    return std::string(kSoldierCodes.at(static_cast<std::size_t>(type)));
}

MatrixDate ParseCell(std::string_view code) {
    if (code == ".") return kEmptyEnemyCell;
    for (const EnumName& kind : EnumNames(RoleType{})) {
        MatrixDate cell{static_cast<RoleType>(kind.value)};
        if (cell.type == RoleType::None || !code.starts_with(KindCode(cell.type))) continue;
        const std::string_view level = code.substr(KindCode(cell.type).size());
        const char* const end = level.data() + level.size();
        if (std::from_chars(level.data(), end, cell.level).ptr == end && cell.IsSound()) return cell;
    }
    throw ContentError(fmt::format("rows: \"{}\" is not a cell", code));
}

Formation ParseRows(const Rows& rows) {
    Formation formation;
    for (int y = 0; y < kEnemySize; ++y) {
        std::vector<std::string> codes = Split(rows[y], ' ');
        std::erase(codes, "");
        if (codes.size() != kEnemySize) {
            throw ContentError(fmt::format("rows: \"{}\" does not have {} cells", rows[y], kEnemySize));
        }
        for (int x = 0; x < kEnemySize; ++x) formation[x][y] = ParseCell(codes[x]);
    }
    return formation;
}

Rows WriteRows(const Formation& formation) {
    Rows rows;
    for (const auto& column : formation) {
        for (int y = 0; y < kEnemySize; ++y) {
            const MatrixDate& cell = column[y];
            rows[y] += fmt::format(
                "{:<6}", cell.type == RoleType::None ? "." : KindCode(cell.type) + std::to_string(cell.level));
        }
    }
    return rows;
}

// --- Places for generated cells ---

// Counts along a row or a column, passing over its middle.
int SkipCenter(int index) {
    return index < kCenter ? index : index + 1;
}

// In the left half, off the centre row.
Int2 DrawPairPlace() {
    const int draw = Random::Range(0, kCenter * (kEnemySize - 1));
    return {draw % kCenter, SkipCenter(draw / kCenter)};
}

// On the centre column or the centre row, but not where they cross.
Int2 DrawSinglePlace() {
    constexpr int kPerLine = kEnemySize - 1;
    const int draw = Random::Range(0, 2 * kPerLine);
    return draw < kPerLine ? Int2{kCenter, SkipCenter(draw)} : Int2{SkipCenter(draw - kPerLine), kCenter};
}

// Puts `cell` on a free place and `twin` on its mirror image. Answers whether a place was found.
bool PlaceMirrored(Formation& formation, Int2 (*drawPlace)(), const MatrixDate& cell, const MatrixDate& twin) {
    for (int draw = 0; draw < kPlacementDraws; ++draw) {
        const Int2 place = drawPlace();
        if (formation[place.x][place.y].type != RoleType::None) continue;
        formation[place.x][place.y] = cell;
        formation[kEnemySize - 1 - place.x][place.y] = twin;
        return true;
    }
    return false;
}

std::vector<Int2> DrawHeroPlaces(int heroNum) {
    const auto drawInnerRow = [] { return Random::Range(0, kEnemySize - 2); };
    const int row = drawInnerRow();
    const bool inColumn = Random::Range(0, 2) != 0;
    const int reach = 1 + row % 2;
    const Int2 right{kCenter + reach, kCenter};
    const Int2 left{kCenter - reach, kCenter};
    switch (heroNum) {
        case 1:
            return {{kCenter, row + 1}};
        case 2:
            if (inColumn) return {{kCenter, kCenter + reach}, {kCenter, kCenter - reach}};
            return {right, left};
        case 3:
            return {right, left, {kCenter, drawInnerRow() + 1}};
        case 4: {
            const int depth = 1 + drawInnerRow() % 2;
            return {right, left, {kCenter, kCenter + depth}, {kCenter, kCenter - depth}};
        }
        default:
            return {};
    }
}

}  // namespace

int FormationPower(const Formation& formation) {
    int power = 0;
    for (const auto& column : formation) {
        for (const MatrixDate& cell : column) {
            power += HerosConfig::IsHeroType(cell.type)
                         ? HerosConfig::Instance().GetHeroPower(HerosConfig::GetHeroIndexByType(cell.type), cell.level)
                         : RolesConfig::Instance().GetRolePower(cell.type, cell.level);
        }
    }
    return power;
}

MatrixEnemyConfigList::MatrixEnemyConfigList() {
    ClearMatrix();
}

MatrixEnemyConfigList::MatrixEnemyConfigList(int level, int subLevel, int enemyNumMin, int enemyNumMax,
                                             int enemyPowerBase, BanRoleType banRole)
    : level(level),
      subLevel(subLevel),
      enemyNum(enemyNumMin, enemyNumMax),
      enemyPowerBase(enemyPowerBase),
      banRole(banRole) {
    ClearMatrix();
}

MatrixEnemyConfigList MatrixEnemyConfigList::Load(const std::string& table) {
    try {
        return LoadTable<MatrixEnemyConfigList>(table);
    } catch (const ContentError& error) {
        const std::string file = Assets::DisplayName(AssetKind::Table, table);
        if (std::string_view(error.what()).find(file) != std::string_view::npos) throw;
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

void MatrixEnemyConfigList::Describe(Fields& fields) {
    fields("level", level);
    fields("subLevel", subLevel);
    Rows rows = WriteRows(matrixEnemyList);
    fields("rows", rows);
    fields.Require("rows");
    matrixEnemyList = ParseRows(rows);
    fields("enemyNum", enemyNum);
    fields("enemyPowerBase", enemyPowerBase);
    fields("banRole", banRole);
    fields("enemyPower", enemyPower, {.readOnly = true});
    fields("enemyTips", enemyTips, {.readOnly = true});
    fields("enemyNewLevel", enemyNewLevel);
    fields("enemyNewSubLevel", enemyNewSubLevel);
    fields("enemyNewNum", enemyNewNum);
    fields("enemyNewPower", enemyNewPower);
    fields("newBanRole", newBanRole);
    fields.Command("AddMatrix", [this] { AddMatrix(); });
}

void MatrixEnemyConfigList::ClearMatrix() {
    for (auto& column : matrixEnemyList) column.fill(kEmptyEnemyCell);
}

void MatrixEnemyConfigList::RandomMatrix(int heroNum, int heroIndexOffset) {
    ClearMatrix();
    const std::vector<MatrixDate> soldiers = DrawSoldiers();
    for (int kind = 0; kind < RolesConfig::Instance().TypeNum(); ++kind) {
        std::vector<MatrixDate> ofKind;
        std::ranges::copy_if(soldiers, std::back_inserter(ofKind),
                             [kind](const MatrixDate& cell) { return cell.type == static_cast<RoleType>(kind); });
        PlaceSoldiers(ofKind);
    }

    int heroLevel = 1;
    for (const MatrixDate& cell : soldiers) heroLevel = std::max(heroLevel, cell.level);
    PlaceHeroes(heroNum, heroIndexOffset, heroLevel);
}

MatrixDate MatrixEnemyConfigList::FindCloseType(int power) const {
    const RolesConfig& config = RolesConfig::Instance();
    // The first of two equally close kinds wins, so the order is drawn.
    const bool ascending = Random::Range(0, 2) == 0;

    MatrixDate best{RoleType::Shield, 1};
    int bestGap = std::abs(power - kNoCellPower);
    for (int i = 0; i < config.TypeNum(); ++i) {
        const int kind = ascending ? i : config.TypeNum() - 1 - i;
        if (static_cast<int>(banRole) & (1 << (kind + 1))) continue;
        for (MatrixDate cell{static_cast<RoleType>(kind), 1}; cell.level <= kTopGeneratedLevel; ++cell.level) {
            const int gap = std::abs(power - config.GetRolePower(cell.type, cell.level));
            if (gap >= bestGap) continue;
            best = cell;
            bestGap = gap;
        }
    }
    return best;
}

void MatrixEnemyConfigList::UpdatePower() {
    enemyPower = FormationPower(matrixEnemyList);
    enemyTips = fmt::format("敌军当前战力:{}", enemyPower);
}

int MatrixEnemyConfigList::EnemyPower() {
    UpdatePower();
    return enemyPower;
}

void MatrixEnemyConfigList::AddMatrix() const {
    MatrixEnemyConfigList wave(enemyNewLevel, enemyNewSubLevel, enemyNewNum.x, enemyNewNum.y, enemyNewPower,
                               newBanRole);
    wave.RandomMatrix(0, 0);
    wave.UpdatePower();
    ConfigFileCreate::CreatLocalFile("Assets/Project/Resources/MatrixEnemy",
                                     fmt::format("MatrixEnemyConfig_Level{}_{}", wave.level, wave.subLevel),
                                     AsFields(wave));
}

// Shares the target power out unevenly, and takes the nearest soldier cell for each share.
std::vector<MatrixDate> MatrixEnemyConfigList::DrawSoldiers() const {
    std::vector<MatrixDate> soldiers;
    int remaining = enemyPowerBase;
    for (int left = Random::Range(enemyNum.x, enemyNum.y + 1); left > 0; --left) {
        const float sign = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        const float stray = sign * Random::Range(kLeastStray, kMostStray);
        // The quotient is whole on purpose: the shares of a wave are drawn from whole powers.
        const int quotient = remaining / left;
        const int share = FloorToInt(static_cast<float>(quotient) * (1 + stray));
        soldiers.push_back(FindCloseType(share));
        remaining -= share;
    }
    return soldiers;
}

// Two by two, facing each other across the centre column. An odd one is its own mirror image.
void MatrixEnemyConfigList::PlaceSoldiers(std::span<const MatrixDate> ofOneKind) {
    std::size_t next = 0;
    for (std::size_t pair = 0; pair < ofOneKind.size() / 2; ++pair) {
        if (PlaceMirrored(matrixEnemyList, DrawPairPlace, ofOneKind[next], ofOneKind[next + 1])) next += 2;
    }
    if (ofOneKind.size() % 2 != 0) PlaceMirrored(matrixEnemyList, DrawSinglePlace, ofOneKind[next], ofOneKind[next]);
}

void MatrixEnemyConfigList::PlaceHeroes(int heroNum, int heroIndexOffset, int heroLevel) {
    if (heroNum < 1) return;
    std::vector<RoleType> heroes = DataManager::Instance()->GetUnlockHeroTypeBySceneLevel(level);
    if (heroes.empty()) return;
    // The seed holds for five seconds, so that the waves of a level share one order and no hero comes twice.
    MyTools::RandomSort(heroes, static_cast<int>(GameTime::TimeStamp() % 100000 / 5));

    auto next = static_cast<std::size_t>(heroIndexOffset);
    for (const Int2 place : DrawHeroPlaces(heroNum)) {
        matrixEnemyList[place.x][place.y] = {heroes[next++ % heroes.size()], heroLevel};
    }
}

}  // namespace tarvek

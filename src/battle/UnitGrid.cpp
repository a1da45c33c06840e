/*
 * Sorts units into squares by x and z, so that a search looks at a few chains and not at the whole
 * list. Near fills the grid if `filled` is not set; the chains hold indices into that list, so
 * later calls need the same one. The result can reach beyond the radius, and the next call may
 * overwrite it.
 */
#include "battle/UnitGrid.h"

namespace tarvek {

namespace {

constexpr float kSquareSize = 1.5f;
// The grid wraps round, so the field may be of any size. A power of two.
constexpr int kSquaresPerSide = 64;
// More than any unit covers in one physics step.
constexpr float kStrideAllowance = 0.75f;
constexpr int kEndOfChain = -1;

int Line(float coordinate) {
    return FloorToInt(coordinate / kSquareSize);
}

// Column -1 lands in 63, and column 64 in 0.
int Square(int column, int row) {
    return (row & (kSquaresPerSide - 1)) * kSquaresPerSide + (column & (kSquaresPerSide - 1));
}

}  // namespace

void UnitGrid::Fill(const SoldierList& units) {
    firstInSquare.assign(std::size_t{kSquaresPerSide} * kSquaresPerSide, kEndOfChain);
    nextInSquare.resize(units.size());
    for (int i = 0; i < std::ssize(units); ++i) {
        const Vec3 position = units[i]->Position();
        // The newest unit heads the chain: 0 and then 3 in one square link as 3, 0, end.
        nextInSquare[i] = std::exchange(firstInSquare[Square(Line(position.x), Line(position.z))], i);
    }
    filled = true;
}

const SoldierList& UnitGrid::Near(const SoldierList& units, const Vec3& point, float radius) {
    const float reach = radius + kStrideAllowance;
    // A wider search could wrap onto squares already visited and list units twice.
    if (2 * reach >= (kSquaresPerSide - 1) * kSquareSize) return units;
    if (!filled) Fill(units);

    foundIndices.clear();
    for (int row = Line(point.z - reach), lastRow = Line(point.z + reach); row <= lastRow; ++row) {
        for (int column = Line(point.x - reach), last = Line(point.x + reach); column <= last; ++column) {
            for (int i = firstInSquare[Square(column, row)]; i != kEndOfChain; i = nextInSquare[i]) {
                foundIndices.push_back(i);
            }
        }
    }
    // Restores the order of `units`, whichever squares they were found in.
    std::ranges::sort(foundIndices);

    found.clear();
    for (const int i : foundIndices) found.push_back(units[i]);
    return found;
}

}  // namespace tarvek

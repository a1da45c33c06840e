#pragma once

#include <vector>

#include "battle/Soldier.h"

namespace tarvek {

// Sorts units into squares of ground, so that finding a unit's neighbours costs the same in any size of army.
// It is filled when first asked, and allows for the units walking on until the end of that physics step.
class UnitGrid {
public:
    // To be called in each physics step, and whenever the list of units changes.
    void Invalidate() { filled = false; }

    // A part of `units`, in their order, that includes all those within `radius` of the point.
    const SoldierList& Near(const SoldierList& units, const Vec3& point, float radius);

private:
    void Fill(const SoldierList& units);

    bool filled = false;
    // Each square is a chain of indices into the list of units.
    std::vector<int> firstInSquare;
    std::vector<int> nextInSquare;

    std::vector<int> foundIndices;
    SoldierList found;
};

}  // namespace tarvek

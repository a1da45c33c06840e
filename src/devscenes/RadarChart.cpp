/*
 * Turns the ability values into corner positions. PlaceCorners moves the markers, redraws the
 * outline and returns the corners for the derived charts to fill.
 */
#include "devscenes/RadarChart.h"

namespace tarvek {
namespace {

constexpr float kFullValue = 5;

}  // namespace

void RadarChart::Describe(Fields& fields) {
    fields("Point", Point);
    fields("abilityValue", abilityValue, {.min = 0, .max = kFullValue});
    fields("line", line);
}

std::vector<Vec3> RadarChart::PlaceCorners() {
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < Point.size(); ++i) {
        // Five axes point to 90, 18, -54, -126 and -198 degrees.
        const float angle = 90 - static_cast<float>(i) * 360 / static_cast<float>(Point.size());
        // A value of 3 gives 2 * 0.5 / 5 * 3 = 0.6. Each marker needs a value: at() throws if
        // there are fewer.
        const float radius = positionMax * 0.5f / kFullValue * abilityValue.at(i);
        corners.push_back(Direction(angle) * radius);
        Point[i]->SetLocalPosition(corners.back());
    }

    line->positions = corners;
    // The first corner is repeated to close the outline, but the returned list leaves it out.
    if (!corners.empty()) line->positions.push_back(corners.front());
    return corners;
}

Vec3 RadarChart::Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad), 0};
}

}  // namespace tarvek

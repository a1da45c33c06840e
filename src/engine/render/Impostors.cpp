#include "engine/render/Impostors.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// In pixels: a picture is no longer the figure's once the figure stands this much taller, shorter or more aslant.
constexpr float kMostStretch = 1;
// Of its height: how far in front of a figure's feet, toward the viewer, its picture stands in the depth buffer. Far
// enough that its toes and the front of its clothes stay in front of the ground they stand on, and near enough that a
// low wall before its legs still hides them; of the pictures of a test of both, this came closest to the triangles.
constexpr float kFrontOfFigure = 0.2f;

}  // namespace

Int2 Impostors::SlotFor(Int2 screen) {
    const float scale = std::max(static_cast<float>(screen.y) / kReferenceScreenHeight, 1.0f);
    return Int2{CeilToInt(kSmallestSlot * scale)};
}

void Impostors::Forget() {
    seats.clear();
    for (int each = 0; each < kBands; ++each) {
        std::vector<int>& slots = freeSlots[each];
        slots.resize(kSlotsPerBand);
        std::iota(slots.rbegin(), slots.rend(), each * kSlotsPerBand);
    }
}

// In the band with the most room: a newcomer is drawn as triangles until its band's turn comes.
bool Impostors::TakeSeat(Seat& seat) {
    const auto roomiest = std::ranges::max_element(freeSlots, {}, &std::vector<int>::size);
    if (roomiest->empty()) return false;
    seat.slot = roomiest->back();
    roomiest->pop_back();
    return true;
}

bool Impostors::Follows(Int2 screen, std::uint64_t frame) const {
    return plans > 0 && (frame == lastFrame || frame == lastFrame + 1) && screen == lastScreen;
}

Impostors::Stance Impostors::StanceOf(const Model& model, const PackedMatrix& placement, const DrawList& list,
                                      Int2 screen) {
    const auto onScreen = [&](const Vec3& point) {
        const Vec4 clip = list.Clip(placement.Apply(point));
        return Vec3{(Vec2{clip} / clip.w + 1.0f) * Vec2{screen} / 2.0f, clip.z / clip.w};
    };
    const Vec2 feet{onScreen(Vec3{0})};
    const Vec2 middle{onScreen(model.bounds.Center())};
    return {feet, middle - feet};
}

Vec2 Impostors::DepthsOf(const Model& model, const PackedMatrix& placement, const DrawList& list,
                         const DrawList::PixelBox& box, Int2 screen) {
    const Vec3 feet = placement.Apply(Vec3{0});
    const Vec3 upward = placement.Apply(Vec3{0, model.bounds.max.y, 0}) - feet;
    const float scale = glm::length(Vec3{placement.rows[0].x, placement.rows[1].x, placement.rows[2].x});
    const Vec3 front =
        feet - Normalize(Horizontal(list.GetView().DirectionTo(feet))) * (kFrontOfFigure * model.bounds.max.y * scale);
    // Depth in clip space is linear in the screen's rows over a plane, and the plane holds these two points.
    const auto onScreen = [&](const Vec3& point) {
        const Vec4 clip = list.Clip(point);
        return Vec2{(clip.y / clip.w + 1.0f) * static_cast<float>(screen.y) / 2.0f, clip.z / clip.w};
    };
    const Vec2 low = onScreen(front);
    const Vec2 high = onScreen(front + upward);
    const float perRow = std::abs(high.x - low.x) > 0.5f ? (high.y - low.y) / (high.x - low.x) : 0;
    const auto at = [&](int row) {
        return std::clamp(low.y + (static_cast<float>(row) - low.x) * perRow, -1.0f, 1.0f);
    };
    return {at(box.corner.y), at(box.corner.y + box.size.y)};
}

bool Impostors::StillFits(const Seat& seat, const Stance& stance) {
    return seat.painted && glm::all(glm::lessThan(glm::abs(stance.rise - seat.rise), Vec2{kMostStretch}));
}

void Impostors::Plan(DrawList& list, Int2 screen, std::uint64_t frame) {
    if (!Follows(screen, frame)) Forget();
    lastFrame = frame;
    lastScreen = screen;
    ++plans;
    band = static_cast<int>(plans % kBands);

    for (DrawList::FarFigure& figure : list.FarFigures()) {
        const auto [place, isNew] = seats.try_emplace(figure.owner);
        if (isNew && !TakeSeat(place->second)) {
            seats.erase(place);
            list.PlaceJointsOf(figure);
            list.AddAsTriangles(figure);
            continue;
        }
        place->second.plan = plans;
        Place(list, figure, place->second, screen);
    }

    std::erase_if(seats, [&](const auto& entry) {
        const Seat& seat = entry.second;
        if (seat.plan == plans) return false;
        freeSlots[BandOf(seat.slot)].push_back(seat.slot);
        return true;
    });
}

void Impostors::Place(DrawList& list, DrawList::FarFigure& figure, Seat& seat, Int2 screen) const {
    const Stance stance = StanceOf(*figure.model, figure.instance.placement, list, screen);
    const Int2 inSheet = SlotCorner(seat.slot);
    const bool painting = BandOf(seat.slot) == band;

    if (StillFits(seat, stance)) {
        const Vec2 moved = stance.feet - seat.feet;
        const Int2 by{RoundToInt(moved.x), RoundToInt(moved.y)};
        // Depths in the buffer run from 0 to 1 where clip space runs from -1 to 1.
        const DrawList::PixelBox onScreen{seat.box.corner + by, seat.box.size};
        list.AddImpostor(onScreen, BandOf(seat.slot), inSheet,
                         DepthsOf(*figure.model, figure.instance.placement, list, onScreen, screen), screen);
    } else {
        seat.painted = false;
        list.PlaceJointsOf(figure);
        list.AddAsTriangles(figure);
    }

    if (!painting) return;
    list.PlaceJointsOf(figure);
    const DrawList::PixelBox box = list.ScreenBox(figure, screen);
    seat.painted = box.size.x > 0 && glm::all(glm::lessThanEqual(box.size, SlotFor(screen)));
    if (!seat.painted) return;
    seat.box = box;
    seat.feet = stance.feet;
    seat.rise = stance.rise;
    // From the screen's pixels to the sheet's, one for one, in clip space.
    const Vec2 sheet{SheetFor(screen)};
    list.AddToSheet(figure, Vec2{screen} / sheet - 1.0f + Vec2{inSheet - box.corner} * 2.0f / sheet);
}

}  // namespace engine

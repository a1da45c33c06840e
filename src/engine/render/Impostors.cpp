#include "engine/render/Impostors.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// In pixels: a picture is no longer the figure's once the figure stands this much taller, shorter or more aslant.
constexpr float kMostStretch = 1;

}  // namespace

Int2 Impostors::SlotFor(Int2 screen) {
    return Int2{CeilToInt(DrawList::kFarFigurePixels * DrawList::ScreenScale(screen.y))};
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

void Impostors::Expect(Int2 screen, std::uint64_t frame) {
    nextFollows = Follows(screen, frame);
}

bool Impostors::ShowsPicture(std::uint64_t owner, const Model& model, const PackedMatrix& placement,
                             const DrawList& list) const {
    if (!nextFollows) return false;
    const auto seat = seats.find(owner);
    return seat != seats.end() && BandOf(seat->second.slot) != static_cast<int>((plans + 1) % kBands) &&
           StillFits(seat->second, StanceOf(model, placement, list, lastScreen));
}

Impostors::Stance Impostors::StanceOf(const Model& model, const PackedMatrix& placement, const DrawList& list,
                                      Int2 screen) {
    const auto onScreen = [&](const Vec3& point) {
        const Vec4 clip = list.Clip(placement.Apply(point));
        return Vec3{(Vec2{clip} / clip.w + 1.0f) * Vec2{screen} / 2.0f, clip.z / clip.w};
    };
    const Vec2 feet{onScreen(Vec3{0})};
    const Vec3 middle = onScreen(model.bounds.Center());
    return {feet, Vec2{middle} - feet, middle.z};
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

    for (const DrawList::FarFigure& figure : list.FarFigures()) {
        const auto [place, isNew] = seats.try_emplace(figure.owner);
        if (isNew && !TakeSeat(place->second)) {
            seats.erase(place);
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

void Impostors::Place(DrawList& list, const DrawList::FarFigure& figure, Seat& seat, Int2 screen) const {
    const Stance stance = StanceOf(*figure.model, figure.instance.placement, list, screen);
    const Int2 inSheet = SlotCorner(seat.slot);
    const bool hasJoints = figure.instance.firstJoint >= 0;

    if (StillFits(seat, stance)) {
        const Vec2 moved = stance.feet - seat.feet;
        const Int2 by{RoundToInt(moved.x), RoundToInt(moved.y)};
        // Depths in the buffer run from 0 to 1 where clip space runs from -1 to 1.
        list.AddImpostor({seat.box.corner + by, seat.box.size}, BandOf(seat.slot), inSheet,
                         (stance.depth - seat.depth) / 2, screen);
    } else if (hasJoints) {
        seat.painted = false;
        list.AddAsTriangles(figure);
    }

    if (BandOf(seat.slot) != band || !hasJoints) return;
    const DrawList::PixelBox box = list.ScreenBox(figure, screen);
    seat.painted = box.size.x > 0 && glm::all(glm::lessThanEqual(box.size, SlotFor(screen)));
    if (!seat.painted) return;
    seat.box = box;
    seat.feet = stance.feet;
    seat.rise = stance.rise;
    seat.depth = stance.depth;
    // From the screen's pixels to the sheet's, one for one, in clip space.
    const Vec2 sheet{SheetFor(screen)};
    list.AddToSheet(figure, Vec2{screen} / sheet - 1.0f + Vec2{inSheet - box.corner} * 2.0f / sheet);
}

}  // namespace engine

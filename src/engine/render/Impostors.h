#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Far figures drawn as pictures of themselves. Each figure has a square of one of kBands sheets, painted afresh every
// kBands-th frame together with the others of its sheet, with the camera, light and fog of the screen and at the same
// pixels, so that the picture is what its triangles give. In the frames between, the picture moves with the figure. A
// figure a few dozen pixels tall then moves its limbs ten times a second, and its triangles are worked out a sixth as
// often, which a software rasteriser feels most. In the depth buffer a picture stands as an upright plane at the front
// of its figure, facing the viewer.
class Impostors {
public:
    static constexpr int kBands = 6;
    static constexpr int kSlotsPerRow = 32;
    static constexpr int kRowsPerBand = 3;
    static constexpr int kSlotsPerBand = kSlotsPerRow * kRowsPerBand;
    static constexpr int kRows = kRowsPerBand * kBands;

    // A figure's square in a sheet: 64 pixels a side on a screen up to 960 pixels tall, where a soldier of a battle
    // seen whole fits it, and in proportion on a taller one, where the same soldier is as many more pixels tall. One
    // that does not fit is drawn as triangles.
    static constexpr int kSmallestSlot = 64;
    static constexpr int kReferenceScreenHeight = 960;
    static Int2 SlotFor(Int2 screen);
    static Int2 SheetFor(Int2 screen) { return Int2{kSlotsPerRow, kRowsPerBand} * SlotFor(screen); }
    // Of each sheet, for the screen last planned.
    Int2 SheetSize() const { return SheetFor(lastScreen); }

    // Places each far figure of the list, drawn in frame `frame` on a picture of size `screen`, deciding once for
    // each: as a picture from the sheet or as its triangles, and into the sheet when its band is due. Only a figure
    // drawn as triangles or into the sheet has its joints placed. A frame that does not follow the last one drawn, or
    // a picture of another size, makes every picture out of date; so does a change in how tall the figure stands on
    // screen, such as the camera's coming closer, for its own picture.
    void Plan(DrawList& list, Int2 screen, std::uint64_t frame);

    // The sheet that this frame paints: to be cleared whole, then painted with the list's sheet batches once the
    // frame has been drawn, so that no one waits for it. A sheet of its own for each band is cleared whole, which a
    // software rasteriser does for less than a part of a larger picture.
    int SheetInPaint() const { return band; }

private:
    struct Seat {
        int slot = 0;
        bool painted = false;
        DrawList::PixelBox box;  // on screen when painted
        Vec2 feet{0};            // where the figure's feet were on screen then
        Vec2 rise{0};            // and its middle, from its feet
        std::uint64_t plan = 0;  // the last plan that saw the figure
    };

    // Where a figure stands on screen: its feet, and its middle from them.
    struct Stance {
        Vec2 feet;
        Vec2 rise;
    };

    static Stance StanceOf(const Model& model, const PackedMatrix& placement, const DrawList& list, Int2 screen);
    // In clip space, at the bottom and top rows of `box`: those of an upright plane through the front of the figure's
    // box at rest, facing the viewer.
    static Vec2 DepthsOf(const Model& model, const PackedMatrix& placement, const DrawList& list,
                         const DrawList::PixelBox& box, Int2 screen);
    static bool StillFits(const Seat& seat, const Stance& stance);
    // In its band's sheet.
    Int2 SlotCorner(int slot) const {
        return Int2{slot % kSlotsPerRow, slot / kSlotsPerRow % kRowsPerBand} * SlotFor(lastScreen);
    }
    static int BandOf(int slot) { return slot / kSlotsPerBand; }
    // Whether a frame on a picture of that size follows the last one planned, so that the pictures still hold.
    bool Follows(Int2 screen, std::uint64_t frame) const;
    void Forget();
    bool TakeSeat(Seat& seat);
    void Place(DrawList& list, DrawList::FarFigure& figure, Seat& seat, Int2 screen) const;

    std::unordered_map<std::uint64_t, Seat> seats;
    std::array<std::vector<int>, kBands> freeSlots;
    std::uint64_t lastFrame = 0;
    Int2 lastScreen{0};
    std::uint64_t plans = 0;
    int band = 0;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Far figures drawn as pictures of themselves. Each figure has a square of a shared sheet, painted afresh every
// kBands-th frame together with a band of others, with the camera, light and fog of the screen and at the same pixels,
// so that the picture, and the depth of each of its pixels, is what its triangles give. In the frames between, the
// picture moves with the figure. A figure a few dozen pixels tall then moves its limbs ten times a second, and its
// triangles are worked out a sixth as often, which a software rasteriser feels most.
class Impostors {
public:
    static constexpr int kBands = 6;
    // A far figure's box is below DrawList::kFarFigurePixels tall; one that does not fit is drawn as triangles.
    static constexpr Int2 kSlot{64, 64};
    static constexpr int kSlotsPerRow = 32;
    static constexpr int kRowsPerBand = 3;
    static constexpr int kSlotsPerBand = kSlotsPerRow * kRowsPerBand;
    static constexpr int kRows = kRowsPerBand * kBands;
    static constexpr Int2 kSheetSize = Int2{kSlotsPerRow, kRows} * kSlot;

    // Places each far figure of the list, drawn in frame `frame` on a picture of size `screen`: as a picture from the
    // sheet or as its triangles, and into the sheet when its band is due. A frame that does not follow the last one
    // drawn, or a picture of another size, makes every picture out of date; so does a change in how tall the figure
    // stands on screen, such as the camera's coming closer, for its own picture.
    void Plan(DrawList& list, Int2 screen, std::uint64_t frame);

    // Before the list is gathered for the frame to be planned next: whether a figure of that owner, standing so, will
    // be drawn from its picture there and nothing more, so that its joints need not be placed.
    void Expect(Int2 screen, std::uint64_t frame);
    bool ShowsPicture(std::uint64_t owner, const Model& model, const PackedMatrix& placement,
                      const DrawList& list) const;

    // The band that this frame paints, in the sheet's pixels from its bottom left: to be cleared, then painted with
    // the list's sheet batches once the frame has been drawn, so that no one waits for it.
    DrawList::PixelBox BandInPaint() const;

private:
    struct Seat {
        int slot = 0;
        bool painted = false;
        DrawList::PixelBox box;  // on screen when painted
        Vec2 feet{0};            // where the figure's feet were on screen then
        Vec2 rise{0};            // and its middle, from its feet
        float depth = 0;         // of its middle, in clip space
        std::uint64_t plan = 0;  // the last plan that saw the figure
    };

    // Where a figure stands on screen: its feet, and its middle from them, with the middle's depth.
    struct Stance {
        Vec2 feet;
        Vec2 rise;
        float depth;
    };

    static Stance StanceOf(const Model& model, const PackedMatrix& placement, const DrawList& list, Int2 screen);
    static bool StillFits(const Seat& seat, const Stance& stance);
    static Int2 SlotCorner(int slot) { return Int2{slot % kSlotsPerRow, slot / kSlotsPerRow} * kSlot; }
    static int BandOf(int slot) { return slot / kSlotsPerBand; }
    // Whether a frame on a picture of that size follows the last one planned, so that the pictures still hold.
    bool Follows(Int2 screen, std::uint64_t frame) const;
    void Forget();
    bool TakeSeat(Seat& seat);
    void Place(DrawList& list, const DrawList::FarFigure& figure, Seat& seat, Int2 screen) const;

    std::unordered_map<std::uint64_t, Seat> seats;
    std::array<std::vector<int>, kBands> freeSlots;
    std::uint64_t lastFrame = 0;
    Int2 lastScreen{0};
    std::uint64_t plans = 0;
    int band = 0;
    bool nextFollows = false;  // what Expect found
};

}  // namespace engine

#pragma once

#include <memory>

namespace tarvek {

// The yardstick of the drawn budgets: the least a battle frame can cost, on a screen of the given size. 450 figures of
// 25 boxes (300 triangles), skinned from a texture of joints, in one instanced draw into a picture with depth; a
// full-screen pass behind them; a copy of that picture; and a full-screen pass that lays it on the window with a
// vignette. Then the window is presented, and the drawing waited for.
//
// Plain GL on purpose, and always the same load wherever the game's figures stand: it measures the machine, so it
// must not go through the renderer that it is a yardstick for. It needs the game's GL context to be current, and
// leaves the state that the renderer keeps from frame to frame as it found it.
class BareDraw {
public:
    static constexpr int kFigures = 450;
    static constexpr int kBoxesPerFigure = 25;
    static constexpr int kTriangles = kFigures * kBoxesPerFigure * 12 + 2;
    static constexpr int kDrawCalls = 3;

    // At 540x960 unless told; the figures fill the same share of any screen, so a larger one has more pixels to fill.
    explicit BareDraw(int width = 540, int height = 960);
    ~BareDraw();
    BareDraw(const BareDraw&) = delete;
    BareDraw& operator=(const BareDraw&) = delete;

    // Draws it once and waits for the drawing to end. Answers its milliseconds.
    double Frame();

private:
    struct Objects;
    std::unique_ptr<Objects> objects;
};

}  // namespace tarvek

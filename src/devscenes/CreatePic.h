#pragma once

#include <span>
#include <string>

#include "devscenes/RadarChart.h"
#include "engine/render/SpriteRenderer.h"

namespace tarvek {

// The radar chart rasterised into a new picture every frame. Its menu also exports a picture as a PNG file.
// Pixels are counted from the bottom left.
class CreatePic : public RadarChart {
public:
    // What CreatePic1 copies.
    Picture tex;
    Ref<SpriteRenderer> sprite;
    int pixelSize = 128;

    void DrawTexture();
    // Writes pic1.png: a white disc, with as much of `tex` as fits in its bottom left corner.
    void CreatePic1();

    // Into the data folder, replacing the file whole. A failure is logged and leaves the old file as it was.
    static void SaveTextureToFile(const Image& texture, const std::string& fileName);

    // Whether `p` lies in a clockwise triangle or convex polygon. The edges count as inside.
    static bool check(Int2 p, Int2 p1, Int2 p2, Int2 p3);
    static bool check2(Int2 p, std::span<const Int2> polygon);
    static int det(int x1, int y1, int x2, int y2) { return x1 * y2 - x2 * y1; }

    void Describe(Fields& fields) override;
    void OnUpdate() override { DrawTexture(); }
    void OnDebugDraw() override;
};

}  // namespace tarvek

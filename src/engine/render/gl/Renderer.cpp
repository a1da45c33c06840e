/*
 * Draws a frame in stages: the canvas's 3D insets onto one shared sheet, the world into its own
 * target, then the finished world and the canvas into the window, and last the impostor sheet that
 * later frames read. Insets are gathered first because they also decide which layers are lifted
 * out of the world's picture. One pair of vertex and index lists serves both the sky and the
 * canvas, each of which loads and draws before the other refills it. The public functions pass on
 * to the backend, whose counters describe the last frame drawn.
 */
#include "engine/render/Renderer.h"

#include <array>
#include <deque>

#include "engine/Engine.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Impostors.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Models in a window may stand this many interface units before or behind it.
constexpr float kInterfaceDepth = 4000;
// On screens up to this wide, insets are drawn at twice the size and reduced, which smooths their edges.
constexpr int kWidestSupersampled = 900;
// An inset that would reach beyond this height on the sheet is left out of the frame.
constexpr int kTallestInsetSheet = 4096;
constexpr int kSkyBands = 8;

// In pixels from the screen's bottom left.
struct PixelBox {
    Int2 corner{0};
    Int2 size{0};

    // The whole pixels of the screen that a rectangle of clip space touches.
    static PixelBox Covering(const Rect& area) {
        const Vec2 half = Vec2{Screen::Size()} / 2.0f;
        // The hundredth of a pixel absorbs rounding errors that would add a row or column. On a
        // screen 800 wide, -0.5 to 0.25 becomes 200.01 to 499.99, and so pixels 200 to 500.
        const Vec2 low = (glm::clamp(area.min, -1.0f, 1.0f) + 1.0f) * half + 0.01f;
        const Vec2 high = (glm::clamp(area.max, -1.0f, 1.0f) + 1.0f) * half - 0.01f;
        const Int2 corner{FloorToInt(low.x), FloorToInt(low.y)};
        // Areas off the screen, or with their minimum beyond their maximum, come out with size 0
        // instead of a negative one.
        return {corner, glm::max(Int2{CeilToInt(high.x), CeilToInt(high.y)} - corner, 0)};
    }

    bool IsEmpty() const { return size.x == 0 || size.y == 0; }
    // Gives the rounded box, not the area it came from. Insets are drawn and laid down by this
    // same box, which keeps the sheet's texels in line with the screen's pixels.
    Rect InClipSpace() const {
        const Vec2 half = Vec2{Screen::Size()} / 2.0f;
        return {Vec2{corner} / half - 1.0f, Vec2{corner + size} / half - 1.0f};
    }
};

// A step of the canvas that is in 3D. It is drawn beforehand on a sheet shared with the others, and laid into the
// interface as a picture.
struct Inset {
    DrawList list;
    Illumination illumination;
    float alpha = 1;
    // Empty if the inset is out of sight, clipped away or without room on the sheet; onSheet then
    // means nothing.
    PixelBox onScreen;
    PixelBox onSheet;
};

// The canvas has its origin in the middle: on one 1600 units wide, x = 400 becomes 0.5.
Rect ToClipSpace(const Rect& area, const Canvas& canvas) {
    return {area.min * 2.0f / canvas.Size(), area.max * 2.0f / canvas.Size()};
}

Mat4 InterfaceProjection(const Canvas& canvas) {
    return ComposeMatrix(Vec3{0}, kNoRotation, {2.0f / canvas.Size(), 1 / kInterfaceDepth});
}

// Takes the active drawables in the world whose layer the filter wants: a single layer for an
// inset, the camera's layers without the lifted ones for the world.
template <class Filter>
void CollectWorld(DrawList& list, const Camera& camera, Filter wanted, bool farFigures = false) {
    list.Reset(View::Through(camera), farFigures);
    for (const Drawable* drawable : Drawable::Active()) {
        if (wanted(drawable->GetNode().GetLayer()) && drawable->IsInWorld()) Guarded([&] { drawable->Collect(list); });
    }
}

// Ignores the viewport but obeys the scissor test, which must be off for the whole target to be
// cleared.
void Clear(const Color& color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(buffers);
}

}  // namespace

class Renderer::Backend {
public:
    void Draw(const Canvas& canvas) {
        const Camera* camera = Camera::Main();
        GatherInsets(canvas, camera);
        DrawInsets();
        if (camera) DrawWorld(*camera);

        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // With a camera and a screen as large as the window, the finishing pass covers every pixel
        // and the clear can be spared. Otherwise the borders, or everything behind the canvas,
        // would keep old content.
        if (!camera || Screen::Size() != Screen::WindowSize()) Clear(kBlack, GL_COLOR_BUFFER_BIT);
        glViewport(Screen::Origin().x, Screen::Origin().y, Screen::Width(), Screen::Height());
        if (camera) painter.Finish(worldTarget, PostVolume::Combined());
        DrawCanvas(canvas);
        if (camera) DrawImpostorSheet();
        // Taken last, so that the insets and the impostor sheet are counted too.
        counts = painter.EndFrame();
    }

    gl::Painter::Counts counts;
    bool useImpostors = true;

private:
    void GatherInsets(const Canvas& canvas, const Camera* camera) {
        insetCount = 0;
        lifted = {};
        for (const Canvas::Step& step : canvas.Steps()) {
            // Insets are numbered by the steps that are not triangles. DrawCanvas counts in the
            // same way, so both must pass over the same steps.
            if (std::holds_alternative<Canvas::Triangles>(step.content)) continue;
            if (insetCount == insets.size()) insets.emplace_back();
            Inset& inset = insets[insetCount++];

            if (const auto* models = std::get_if<Canvas::Models>(&step.content)) {
                // On a screen 1600 pixels wide, a canvas of 800 units has 2 pixels to the unit,
                // which the models' own scale then multiplies.
                const float pixelsPerUnit = static_cast<float>(Screen::Width()) / canvas.Size().x;
                inset.list.Reset({.viewProjection = InterfaceProjection(canvas) * models->toInterface,
                                  .pixelsPerUnit = pixelsPerUnit * LargestScale(models->toInterface)});
                for (const Drawable* drawable : models->drawables) Guarded([&] { drawable->Collect(inset.list); });
                inset.illumination = Illumination::OfInterface();
                inset.alpha = models->alpha;
            } else if (camera) {
                const Layer layer = std::get<Canvas::WorldLayer>(step.content).layer;
                CollectWorld(inset.list, *camera, [layer](Layer other) { return other == layer; });
                inset.illumination = Illumination::OfWorld(camera->GetNode().Position());
                inset.alpha = 1;
                // DrawWorld leaves this layer out, or it would show both in the world and in the
                // interface.
                lifted = lifted | LayerMask::Of(layer);
            } else {
                // Without a camera a world layer has nothing to show, but its inset still takes a
                // number so that the later ones keep theirs.
                inset.list.Reset({});
            }

            inset.list.Sort();
            const Rect extent = inset.list.Extent();
            const Rect clip = ToClipSpace(step.clip, canvas);
            // The overlap of what is drawn and what the step lets through. If they do not meet,
            // the minimum passes the maximum and the box is empty.
            inset.onScreen = PixelBox::Covering({glm::max(extent.min, clip.min), glm::min(extent.max, clip.max)});
        }
    }

    // Places the insets on the sheet in rows, and answers the size they need.
    Int2 ArrangeInsets() {
        const int zoom = Screen::Width() <= kWidestSupersampled ? 2 : 1;
        Int2 pen{0};
        Int2 used{0};
        for (std::size_t i = 0; i < insetCount; ++i) {
            Inset& inset = insets[i];
            const Int2 size = inset.onScreen.size * zoom;
            // A new row begins below the lowest inset so far. On a row 1600 wide, one of 1000 is
            // followed by one of 700 in the next row.
            if (pen.x + size.x > Screen::Width() * zoom) pen = {0, used.y};
            // Emptying the box is what makes DrawInsets and DrawCanvas pass over it; a lower inset
            // may still fit afterwards.
            if (pen.y + size.y > kTallestInsetSheet) inset.onScreen = {};
            if (inset.onScreen.IsEmpty()) continue;
            inset.onSheet = {pen, size};
            used = glm::max(used, pen + size);
            pen.x += size.x;
        }
        return used;
    }

    void DrawInsets() {
        const Int2 needed = ArrangeInsets();
        if (needed.x == 0) return;
        // With room to spare, so that a figure's every gesture does not have the sheet made anew.
        const Int2 present = insetSheet.Size();
        // Rounds up to the next step of 256, with at least one pixel spare: 300 becomes 512, and
        // so does 256.
        const Int2 roomy = (needed / 256 + 1) * 256;
        // The sheet is kept if it is large enough both ways and at most twice the roomy area. For
        // a need of 300 by 200, roomy is 512 by 256: a sheet of 512 by 512 stays, one of 1024 by
        // 512 is replaced.
        const bool suits = glm::max(present, needed) == present && present.x * present.y <= 2 * roomy.x * roomy.y;
        insetSheet.Bind(suits ? present : roomy);
        // Cleared to nothing, so that the interface shows wherever the models leave the sheet
        // untouched.
        Clear({0, 0, 0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        for (std::size_t i = 0; i < insetCount; ++i) {
            const Inset& inset = insets[i];
            if (inset.onScreen.IsEmpty()) continue;
            const Rect area = inset.onScreen.InClipSpace();
            // Stretches the inset's box over the whole viewport: for x from 0 to 0.5 the zoom is 4
            // and the shift -1, which gives -1 to 1. The crop stands left of the projection and so
            // works on its result, and depth stays as it was.
            const Vec2 zoom = 2.0f / area.Size();
            const Mat4 crop = ComposeMatrix({-area.Center() * zoom, 0}, kNoRotation, {zoom, 1});
            glViewport(inset.onSheet.corner.x, inset.onSheet.corner.y, inset.onSheet.size.x, inset.onSheet.size.y);
            painter.Paint(inset.list, inset.illumination, crop * inset.list.GetView().viewProjection);
        }
    }

    void DrawWorld(const Camera& camera) {
        CollectWorld(
            world, camera, [&](Layer layer) { return camera.layers.Has(layer) && !lifted.Has(layer); }, useImpostors);
        if (useImpostors) impostors.Plan(world, Screen::Size(), Time::FrameNumber());
        if (Engine::Current().IsEditor()) DebugDraw::Collect(world);
        // Comes after the last addition, debug drawing included, because Paint needs a sorted
        // list.
        world.Sort();
        // Kept in a member because DrawImpostorSheet lights its figures with it later in the
        // frame.
        worldIllumination = Illumination::OfWorld(camera.GetNode().Position());

        const Sky& sky = Atmosphere::Current().sky;
        worldTarget.Bind(Screen::Size());
        glViewport(0, 0, Screen::Width(), Screen::Height());
        painter.PrepareToRead(world, impostorSheets);
        Clear(sky.horizon, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawSky(sky, camera);
        painter.Paint(world, worldIllumination, world.GetView().viewProjection, impostorSheets);
    }

    // This frame's impostor sheet, cleared and painted once the frame has been drawn: it is read from the next frame
    // on, and reading it sooner would have to wait for it.
    void DrawImpostorSheet() {
        if (world.SheetBatches().empty()) return;
        const Int2 sheetSize = impostors.SheetSize();
        impostorSheets[impostors.SheetInPaint()].Bind(sheetSize);
        glViewport(0, 0, sheetSize.x, sheetSize.y);
        Clear({0, 0, 0, 0}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The scale makes a figure as many pixels large on the sheet as on the screen: 1600 pixels
        // across a sheet of 512 give 3.125.
        painter.PaintSheet(world, worldIllumination, world.GetView().viewProjection,
                           Vec2{Screen::Size()} / Vec2{sheetSize});
        // The window is bound again because Capture reads from whichever framebuffer is bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Level bands from the horizon to the top of the screen; a camera that looks down pays nothing.
    void DrawSky(const Sky& sky, const Camera& camera) {
        const View& view = world.GetView();
        // The direction seen at height y of the screen is forward + toTop * y, with y from -1 to
        // 1.
        const Vec3 toTop = view.up * camera.HalfExtent().y;
        // If even the top edge looks level or down, no sky is in view, and the clear has already
        // laid down the horizon's colour.
        if ((view.forward + toTop).y <= 0) return;
        // The height where that direction is level: a forward.y of -0.2 and a toTop.y of 0.5 give
        // 0.4. A horizon below the screen is held at its bottom edge.
        const float horizon = toTop.y > 0 ? std::max(-view.forward.y / toTop.y, -1.0f) : -1;

        vertices.clear();
        indices.clear();
        const Vec2 uv = Atlas::White().uv.min;
        // One row of vertices more than there are bands, as each band lies between two rows; the
        // last row adds no triangles.
        for (std::uint32_t band = 0; band <= kSkyBands; ++band) {
            const float y = Lerp(horizon, 1.0f, static_cast<float>(band) / kSkyBands);
            // Level directions get the horizon's colour and so meet the cleared part without a
            // seam. At a slope of 0.25 a quarter of it is left, and from 0.5 upwards it is all
            // zenith.
            const float nearHorizon = 1 - Clamp01(2 * Normalize(view.forward + toTop * y).y);
            const Pixel color = Pixel::Of(Lerp(sky.zenith, sky.horizon, nearHorizon * nearHorizon));
            vertices.insert(vertices.end(), {{{-1, y, 0}, uv, color}, {{1, y, 0}, uv, color}});
            const std::uint32_t at = 2 * band;
            if (band < kSkyBands) indices.insert(indices.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
        }
        painter.LoadFlat(vertices, indices);
        // The vertices are in clip space already, hence the identity. BeginFlat turns the depth
        // test off, and GL then writes no depth either, so the sky cannot hide the world.
        painter.BeginFlat(Mat4{1});
        painter.PaintFlat(Atlas::White().image, 0, indices.size());
    }

    // The canvas's own triangles, followed by a quad for each inset.
    void LoadCanvas(const Canvas& canvas) {
        vertices.clear();
        for (const CanvasVertex& vertex : canvas.Vertices()) {
            vertices.push_back({{vertex.position, 0}, vertex.uv, Premultiply(vertex.color.ToColor())});
        }
        indices = canvas.Indices();

        // Empty insets get a quad as well: DrawCanvas finds the quad of inset i at 6 * i indices
        // past the canvas's own.
        for (std::size_t i = 0; i < insetCount; ++i) {
            const Inset& inset = insets[i];
            const Rect area = inset.onScreen.InClipSpace();
            const auto at = static_cast<std::uint32_t>(vertices.size());
            for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                const Vec2 texel = Vec2{inset.onSheet.corner} + Vec2{inset.onSheet.size} * corner;
                // Goes from clip space back to canvas units, which the interface's projection
                // undoes. The 1 avoids a division by zero while no sheet has been made.
                vertices.push_back({{(area.min + area.Size() * corner) * canvas.Size() / 2.0f, 0},
                                    texel / Vec2{glm::max(insetSheet.Size(), 1)},
                                    Premultiply(kWhite.WithAlpha(inset.alpha))});
            }
            indices.insert(indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
        }
        painter.LoadFlat(vertices, indices);
    }

    void DrawCanvas(const Canvas& canvas) {
        LoadCanvas(canvas);
        painter.BeginFlat(InterfaceProjection(canvas));
        glEnable(GL_SCISSOR_TEST);
        std::size_t inset = 0;
        for (const Canvas::Step& step : canvas.Steps()) {
            const PixelBox clip = PixelBox::Covering(ToClipSpace(step.clip, canvas));
            // The scissor box counts from the window's corner, the clip from the screen's, so the
            // origin is added.
            const Int2 corner = Screen::Origin() + clip.corner;
            glScissor(corner.x, corner.y, clip.size.x, clip.size.y);
            if (const auto* triangles = std::get_if<Canvas::Triangles>(&step.content)) {
                painter.PaintFlat(triangles->image, triangles->firstIndex, triangles->indexCount);
            } else {
                if (!insets[inset].onScreen.IsEmpty())
                    painter.PaintFlat(insetSheet, canvas.Indices().size() + 6 * inset, 6);
                ++inset;
            }
        }
        // Must be off again before the impostor sheet is cleared, as the last clip would limit
        // that clear.
        glDisable(GL_SCISSOR_TEST);
    }

    gl::Painter painter;
    gl::Target worldTarget;
    gl::Target insetSheet;
    std::array<gl::Target, Impostors::kBands> impostorSheets;
    Impostors impostors;
    Illumination worldIllumination;

    // Kept from frame to frame for their memory.
    DrawList world;
    // Grows without moving what it holds and does not shrink; only the first insetCount belong to
    // the current frame.
    std::deque<Inset> insets;
    std::size_t insetCount = 0;
    LayerMask lifted;
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
};

Renderer::Renderer() {
    // Checked before the backend is made, since its members create GL objects and compile shaders
    // as they are constructed. Without a context, glGetString answers null.
    if (!glGetString(GL_VERSION)) throw std::runtime_error("there is no OpenGL ES context to draw with");
    backend = std::make_unique<Backend>();
}

// Defined here, where Backend is a complete type, which its deletion needs.
Renderer::~Renderer() = default;

void Renderer::Draw(const Canvas& canvas) {
    backend->Draw(canvas);
}

Image Renderer::Capture() const {
    const Int2 size = Screen::WindowSize();
    // Widened before multiplying, so that the product is not worked out in int.
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    Image image(size);
    auto source = pixels.begin();
    // GL delivers the bottom row first, while the image is filled from its last row up to row 0.
    for (int y = size.y - 1; y >= 0; --y) {
        for (Pixel& pixel : image.EditRow(y)) {
            pixel = *source++;
            // The window's alpha is what blending left there; the captured image is made opaque.
            pixel.a = 255;
        }
    }
    return image;
}

// Blocks until GL has carried out every command given so far, which a flush does not wait for.
void Renderer::Finish() const {
    glFinish();
}

int Renderer::DrawCalls() const {
    return backend->counts.drawCalls;
}

int Renderer::Triangles() const {
    return backend->counts.triangles;
}

// Takes effect with the next Draw. When off, the world is collected without far figures and no
// impostors are planned.
void Renderer::UseImpostors(bool on) {
    backend->useImpostors = on;
}

}  // namespace engine

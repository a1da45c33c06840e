#include <cstring>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/Diagnostics.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Impostors.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using RenderTest = EngineTest;

TEST_F(RenderTest, TheCameraKeepsItsWidthOnTallerScreensAndItsRaysComeBack) {
    const Camera& camera = Build(R"({"position": [5, 10, 0], "rotation": [45, 90, 0], "Camera": {}})").Get<Camera>();
    for (const Int2 size : {Int2{540, 960}, Int2{540, 1200}}) {
        Screen::SetWindowSize(size);
        EXPECT_LT(Distance(camera.WorldToScreen({15, 0, 0}), {Vec2{size} / 2.0f, std::sqrt(200.0f)}), 0.01f);
        // Looking along +x, -z is to the right; 30 degrees are 480 pixels.
        EXPECT_NEAR(camera.WorldToScreen({15, 0, -2}).x, 270 + 480 * std::sqrt(3.0f) * 2 / std::sqrt(200.0f), 0.01f);

        const Ray ray = camera.ScreenPointToRay({100, 800});
        const Vec3 point = ray.origin + ray.direction * 20.0f;
        const Vec4 clip = camera.ViewProjection() * Vec4{point, 1};
        EXPECT_LT(glm::distance(Vec2{camera.WorldToScreen(point)}, {100, 800}), 0.01f);
        EXPECT_LT(glm::distance((Vec2{clip} / clip.w + 1.0f) * Vec2{size} / 2.0f, {100, 800}), 0.01f);
    }
}

TEST_F(RenderTest, EveryModelAndPictureLoads) {
    for (const std::string& path : Assets::List(AssetKind::Model)) {
        EXPECT_FALSE(LoadModel(ModelFile(path)).parts.empty()) << path;
    }
    for (const std::string& path : Assets::List(AssetKind::Picture)) {
        EXPECT_TRUE(Pictures::Get(Picture(path), 0.1f).image) << path;
    }
}

// A binary glTF with a change to its JSON, and its lengths made to match.
std::string WithJsonChanged(const std::string& model, const std::string& from, const std::string& to) {
    const auto lengthAt = [&](std::size_t offset) {
        std::uint32_t length = 0;
        std::memcpy(&length, model.data() + offset, sizeof length);
        return length;
    };
    const auto written = [](std::size_t length) {
        const auto value = static_cast<std::uint32_t>(length);
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const std::uint32_t jsonLength = lengthAt(12);
    std::string json = model.substr(20, jsonLength);
    json.replace(json.find(from), from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string rest = model.substr(20 + jsonLength);
    return model.substr(0, 8) + written(20 + json.size() + rest.size()) + written(json.size()) + "JSON" + json + rest;
}

// And it is listed with the missing ones. A second use throws the same, without reading the file again.
TEST_F(RenderTest, ADamagedFileIsAnErrorThatNamesIt) {
    const std::string sound = Assets::ReadFile(Assets::Locate(AssetKind::Model, "props/Arrow"));
    const auto changed = [&](const std::string& from, const std::string& to) {
        return std::string(sound).replace(sound.find(from), from.size(), to);
    };
    const auto expectError = [](const std::function<void()>& use, const std::string& file) {
        EXPECT_THAT(use, ThrowsMessage<ContentError>(HasSubstr(file)));
        std::filesystem::remove(Assets::Root() / file);
        EXPECT_THAT(use, ThrowsMessage<DamagedAsset>(HasSubstr(file)));
        EXPECT_TRUE(Diagnostics::Current().missingAssets.erase(file)) << file;
    };
    // The glTF loader would follow extras this deep until the stack ran out.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string models[] = {"",
                                  "not a model",
                                  sound.substr(0, sound.size() / 2),
                                  changed(R"("POSITION":0)", R"("POSITION":9)"),
                                  changed(R"("VEC3")", R"("MAT4")"),
                                  changed(R"("mesh":0)", R"("mesh":7)"),
                                  WithJsonChanged(sound, R"("mesh":0)", R"("extras":)" + deep + R"(,"mesh":0)")};
    for (std::size_t i = 0; i < std::size(models); ++i) {
        const std::string name = "bad" + std::to_string(i);
        WriteAsset("models/" + name + ".glb", models[i]);
        expectError([&] { LoadModel(ModelFile(name)); }, "models/" + name + ".glb");
    }

    WriteAsset("pictures/sizeless.svg", "<svg></svg>");
    WriteAsset("pictures/short.svg", R"(<svg width="8" height="8"><rect width="8" height=")");
    WriteAsset("pictures/cut.png", Image({8, 8}).EncodePng().substr(0, 40));
    for (const char* name : {"sizeless.svg", "short.svg", "cut.png"}) {
        const Picture picture(std::filesystem::path(name).stem());
        expectError([&] { Pictures::Get(picture, 1); }, std::string("pictures/") + name);
    }
}

// Each level brings a battlefield of its own, and an evening of them must not pile up.
TEST_F(RenderTest, AModelIsLetGoOnceAReloadFindsItNeitherHeldNorNamed) {
    WriteAsset("scenes/t.json",
               R"({"children": [{"name": "Field", "ModelRenderer": {"model": "battlefields/Grass"}}]})");
    Scene::Load("t");
    const std::uint64_t named = Scene::Get("Field").Get<ModelRenderer>().GetModel().serial;
    const std::uint64_t gone =
        Build(R"({"ModelRenderer": {"model": "battlefields/Desert"}})").Get<ModelRenderer>().GetModel().serial;
    Node& survivor = Build(R"({"ModelRenderer": {"model": "props/Arrow"}})");
    Scene::KeepAcrossLoads(survivor);
    const std::uint64_t held = survivor.Get<ModelRenderer>().GetModel().serial;
    const std::uint64_t unheld = LoadModel(ModelFile("props/Rock")).serial;

    for (int reload = 0; reload < 3; ++reload) {
        Scene::ReloadFirst();
        RunFrames(1);
        EXPECT_TRUE(IsModelLoaded(named));
        EXPECT_TRUE(IsModelLoaded(held));
        EXPECT_FALSE(IsModelLoaded(gone));
        EXPECT_FALSE(IsModelLoaded(unheld));
    }
    // The one named by the scene is not read again, and one let go comes back anew when asked for.
    EXPECT_EQ(Scene::Get("Field").Get<ModelRenderer>().GetModel().serial, named);
    const Model& again = LoadModel(ModelFile("battlefields/Desert"));
    EXPECT_NE(again.serial, gone);
    EXPECT_FALSE(again.parts.empty());
}

TEST_F(RenderTest, ASoldierIsDrawnCoarseOnlyWhileItIsSmallOnScreen) {
    Screen::SetWindowSize({540, 960});
    const Camera& camera = Build(R"({"Camera": {}})").Get<Camera>();
    const Model& soldier = LoadModel(ModelFile("units/Sword"));
    const auto indices = [](const std::vector<ModelPart>& parts) {
        std::size_t count = 0;
        for (const ModelPart& part : parts) count += part.indices.size();
        return count;
    };
    ASSERT_FALSE(soldier.farParts.empty());
    EXPECT_LT(indices(soldier.farParts), indices(soldier.parts) * 9 / 10);

    DrawList list;
    list.Reset(View::Through(camera));
    const float height = soldier.bounds.max.y - soldier.bounds.min.y;
    const float pixelsPerUnit = list.GetView().pixelsPerUnit;
    // The distance at which it stands exactly as tall as the limit, and twice as tall at a scale of 2.
    const float limit = height * pixelsPerUnit / DrawList::kFarFigurePixels;
    const struct {
        float distance;
        float scale;
        bool far;
    } cases[] = {{limit * 0.9f, 1, false}, {limit * 1.1f, 1, true}, {limit * 1.8f, 2, false}, {limit * 50, 1, true}};
    for (const auto& [distance, scale, far] : cases) {
        const Mat4 placement = ComposeMatrix({0, 0, distance}, kNoRotation, Vec3{scale});
        EXPECT_EQ(&list.PartsFor(soldier, placement), far ? &soldier.farParts : &soldier.parts) << distance;
    }

    const Model& arrow = LoadModel(ModelFile("props/Arrow"));
    EXPECT_EQ(&list.PartsFor(arrow, ComposeMatrix({0, 0, limit * 50}, kNoRotation, Vec3{1})), &arrow.parts);
}

// Twelve far soldiers, planned frame after frame as the renderer does: each is decided once a frame, and only those
// drawn as triangles or painted into a sheet have their joints placed. That is all of them until they have pictures,
// then the two of the sheet painted in that frame; without pictures, all of them always.
TEST_F(RenderTest, OnlyFarSoldiersDrawnAsTrianglesOrPaintedHaveTheirJointsPlaced) {
    Screen::SetWindowSize({540, 960});
    const Camera& camera = Build(R"({"position": [0, 0, -10], "Camera": {}})").Get<Camera>();
    for (int i = 0; i < 12; ++i) {
        Build(R"({"ModelRenderer": {"model": "units/Sword"}, "Animator": {}})")
            .SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, static_cast<float>(i / 4) * 2.5f + 1.5f, 30});
    }
    RunFrames(2);
    const std::size_t perSoldier = LoadModel(ModelFile("units/Sword")).joints.size();
    Impostors impostors;
    DrawList list;
    const auto plan = [&](bool pictures, std::uint64_t frame) {
        list.Reset(View::Through(camera), pictures);
        for (const Drawable* drawable : Drawable::Active()) drawable->Collect(list);
        if (pictures) impostors.Plan(list, Screen::Size(), frame);
        return list.Joints().size() / perSoldier;
    };
    EXPECT_EQ(plan(true, 1), 12u);
    for (std::uint64_t frame = 2; frame <= Impostors::kBands; ++frame) plan(true, frame);
    for (std::uint64_t frame = Impostors::kBands + 1; frame <= 3 * Impostors::kBands; ++frame) {
        EXPECT_EQ(plan(true, frame), 2u) << frame;
        std::size_t pictures = 0;
        for (const auto& sheet : list.ImpostorVertices()) pictures += sheet.size() / 6;
        EXPECT_EQ(pictures, 12u) << frame;
    }
    EXPECT_EQ(plan(false, 3 * Impostors::kBands + 1), 12u);
}

// A window with bars at its sides, and a camera that looks along +z from 10 units away.
class DrawTest : public EngineTest {
protected:
    explicit DrawTest(Int2 windowSize = kWindowSize) : window{Window::Kind::Offscreen, "test", windowSize, false} {
        Screen::SetWindowSize(windowSize);
        Build(R"({"position": [0, 0, -10], "Camera": {}})");
    }

    void Draw() {
        renderer.Draw(canvas);
        shot = renderer.Capture();
    }

    // The colour at a point of the interface, as "RRGGBB" with each channel rounded to none, half or full.
    std::string At(Vec2 point) const {
        const Vec2 pixel = Screen::ToWindow((point / canvas.Size() + 0.5f) * Vec2{Screen::Size()});
        const Pixel seen = shot.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
        const auto level = [](int channel) { return std::string(channel < 64 ? "00" : channel < 192 ? "80" : "FF"); };
        return level(seen.r) + level(seen.g) + level(seen.b);
    }

    static constexpr Int2 kWindowSize{400, 320};
    Window window;
    Renderer renderer;
    Canvas canvas;
    Image shot;
};

TEST_F(DrawTest, TheWorldTheCanvasAndItsInsetsLieInOrder) {
    const auto cube = [&](const std::string& place, const std::string& color) -> Drawable& {
        return Build("{" + place + R"(, "ShapeRenderer": {"material": {"unlit": true, "color": ")" + color + "\"}}}")
            .Get<Drawable>();
    };
    cube(R"("position": [0, 0, 5], "scale": [50, 50, 1])", "#FF0000");
    cube(R"("position": [0, 3, 0], "scale": 2, "layer": "Player")", "#00FF00");
    const Drawable& inWindow = cube(R"("position": [-300, -300, 0], "scale": 200, "layer": "UI")", "#0000FF");

    canvas.SetClip({{-540, -960}, {300, 960}});
    canvas.AddSprite(Atlas::White(), Rect::Around({0, 0}, canvas.Size()), kBlack.WithAlpha(0.5f));
    canvas.ClearClip();
    canvas.AddWorldLayer(LayerByName("Player"));
    canvas.AddDrawable(inWindow, 0.5f);
    canvas.AddSprite(Atlas::White(), {{-300, -400}, {0, -300}});
    Draw();

    EXPECT_EQ(At({-700, 0}), "000000");             // a bar
    EXPECT_EQ(At({400, 0}), "FF0000");              // the world, outside the mask's clip
    EXPECT_EQ(At({0, 0}), "800000");                // under the mask
    EXPECT_EQ(At({0, 500}), "00FF00");              // the layer above it
    EXPECT_EQ(At({-350, -250}).substr(2), "0080");  // the half faded model
    EXPECT_EQ(At({-250, -350}), "FFFFFF");          // and what covers that
}

TEST_F(DrawTest, TheGradesOfAllVolumesApplyTogether) {
    Build(R"({"scale": [50, 50, 1], "ShapeRenderer": {"material": {"unlit": true}}})");
    Build(R"({"PostVolume": {"profile": {"tint": "#FFFF00"}}})");
    Node& weather = Build(R"({"PostVolume": {"profile": {"exposure": 0.5}}})");
    Draw();
    EXPECT_EQ(At({0, 0}), "808000");
    weather.Destroy();
    Draw();
    EXPECT_EQ(At({0, 0}), "FFFF00");
}

// Saturation mixes the channels by their brightness and contrast draws them about the middle grey, so a mistake in
// either part of the grade shows in a single flat colour; the vignette leaves the middle as it is and darkens toward
// the corners, down to black at full strength.
TEST_F(DrawTest, TheGradeMixesAndLiftsTheChannelsAndTheVignetteDarkensTheCorners) {
    Build(R"({"position": [0, 0, 5], "scale": [200, 200, 1],
              "ShapeRenderer": {"material": {"unlit": true, "color": "#C06020"}}})");
    // The channels at a point of the interface, from 0 to 1.
    const auto seen = [&](Vec2 point) {
        const Vec2 pixel = Screen::ToWindow((point / canvas.Size() + 0.5f) * Vec2{Screen::Size()});
        const Pixel at = shot.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
        return Vec3{static_cast<float>(at.r), static_cast<float>(at.g), static_cast<float>(at.b)} / 255.0f;
    };
    const Vec2 middle{0, 0};
    const Vec2 halfway = canvas.Size() / 4.0f;
    const Vec2 corner = canvas.Size() / 2.0f - 1.0f;
    Draw();
    const Vec3 color = seen(middle);
    const Vec3 plainHalfway = seen(halfway);
    const float grey = 0.30f * color.x + 0.59f * color.y + 0.11f * color.z;

    struct Case {
        const char* profile;
        Vec3 expected;
    };
    for (const auto& [profile, expected] : {
             Case{R"({"saturation": 0})", Vec3{grey}},
             Case{R"({"saturation": 0.5, "contrast": 0.5})", ((color + grey) / 2.0f - 0.5f) * 0.5f + 0.5f},
             Case{R"({"exposure": 0.5, "contrast": 2})", color - 0.5f},
         }) {
        Node& volume = Build(std::string(R"({"PostVolume": {"profile": )") + profile + "}}");
        Draw();
        volume.Destroy();
        const Vec3 graded = seen(middle);
        const Vec3 want = glm::clamp(expected, 0.0f, 1.0f);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(graded[channel], want[channel], 1.5 / 255) << profile;
    }

    Node& volume = Build(R"({"PostVolume": {"profile": {"vignette": 1}}})");
    Draw();
    volume.Destroy();
    EXPECT_EQ(seen(middle), color);
    // A quarter of the way from the middle to a corner is darkened by an eighth.
    EXPECT_NEAR(seen(halfway).r, plainHalfway.r * 0.875f, 1.5 / 255);
    EXPECT_LT(seen(corner).r, 8.0f / 255);
    EXPECT_LT(seen(-corner).r, 8.0f / 255);
}

// A white square turned aslant on black, reaching past the top of the picture: smoothing changes only pixels next to
// an edge, and enough of them; the picture's own edge is none.
TEST_F(DrawTest, EdgesInStepsAreSmoothedAndNothingElse) {
    Build(
        R"({"position": [0, 0, 5], "scale": [60, 60, 1], "ShapeRenderer": {"material": {"unlit": true, "color": "#000000"}}})");
    Build(
        R"({"position": [0, 3, 0], "rotation": [0, 0, 30], "scale": [4, 4, 1], "ShapeRenderer": {"material": {"unlit": true}}})");
    Node& hard = Build(R"({"PostVolume": {"profile": {"smoothEdges": false}}})");
    Draw();
    const Image stepped = shot;
    hard.Destroy();
    Draw();

    const auto red = [](const Image& image, int x, int y) {
        return image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1)).r;
    };
    int changed = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            if (red(shot, x, y) == red(stepped, x, y)) continue;
            ++changed;
            bool nearEdge = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) nearEdge |= red(stepped, x + dx, y + dy) != red(stepped, x, y);
            }
            ASSERT_TRUE(nearEdge) << x << ", " << y;
        }
    }
    EXPECT_GT(changed, 100);
}

TEST_F(DrawTest, AnImageThatChangesIsShownChanged) {
    const auto image = std::make_shared<Image>(Int2{8, 8}, Pixel::Of(kRed));
    canvas.AddSprite({image}, Rect::Around({0, 0}, canvas.Size()));
    Draw();
    std::ranges::fill(image->EditRow(0), Pixel::Of(kGreen));
    Draw();
    EXPECT_EQ(At({0, 900}), "00FF00");
    EXPECT_EQ(At({0, -900}), "FF0000");
}

// Drawing keeps its batches from frame to frame; one of a model let go must never be read again.
TEST_F(DrawTest, AModelLetGoAtALoadIsNotReadAgain) {
    WriteAsset("scenes/t.json", R"({"children": [{"position": [0, 0, -10], "Camera": {}}]})");
    Scene::Load("t");
    Draw();
    const int bare = renderer.Triangles();
    for (const char* model : {"battlefields/Grass", "props/Rock", "props/Arrow", "battlefields/Desert"}) {
        Build(R"({"ModelRenderer": {"model": ")" + std::string(model) + R"("}})");
        Draw();
        EXPECT_GT(renderer.Triangles(), bare) << model;
        Scene::ReloadFirst();
        RunFrames(1);
    }
    Draw();
    EXPECT_EQ(renderer.Triangles(), bare);
}

TEST_F(DrawTest, EarlyAndLateImagesOfAFillingAtlasShareADrawCall) {
    const auto add = [](const Color& color) { return Atlas::Add(Image({300, 300}, Pixel::Of(color))); };
    canvas.AddSprite(add(kRed), {{-540, 0}, {540, 960}});
    Draw();
    const int forOne = renderer.DrawCalls();

    for (int i = 0; i < 50; ++i) add(kBlack);
    canvas.AddSprite(add(kGreen), {{-540, -960}, {540, 0}});
    Draw();
    EXPECT_EQ(At({0, 100}), "FF0000");
    EXPECT_EQ(At({0, -100}), "00FF00");
    EXPECT_EQ(renderer.DrawCalls(), forOne);
}

TEST_F(DrawTest, DrawCallsDoNotGrowWithTheCrowd) {
    renderer.UseImpostors(false);
    const auto addFigure = [&] {
        return &Build(R"({"ModelRenderer": {"model": "units/Sword", "shadowRadius": 1}, "Animator": {}, "children": [
                          {"ParticleSystem": {"bursts": [{"count": 3}], "size": [0.1, 0.1]}}]})");
    };
    addFigure();
    RunFrames(1);
    Draw();
    const int forOne = renderer.DrawCalls();
    const std::string empty = At({330, 150});

    for (int i = 0; i < 100; ++i) addFigure()->SetPosition({2, 0, static_cast<float>(i) / 100});
    RunFrames(1);
    Draw();
    EXPECT_EQ(renderer.DrawCalls(), forOne);
    EXPECT_NE(At({330, 150}), empty);
}

// The pixels in which two pictures differ by more than rounding.
int Differing(const Image& one, const Image& other) {
    int count = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) {
            const Pixel a = one.At(x, y);
            const Pixel b = other.At(x, y);
            count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
    }
    return count;
}

class ImpostorTest : public DrawTest {
protected:
    using DrawTest::DrawTest;

    // Drawn as the frame stands, with far figures as triangles.
    Image AsTriangles() {
        renderer.UseImpostors(false);
        Draw();
        renderer.UseImpostors(true);
        return shot;
    }
    // Until every band of the sheet has been painted.
    void DrawFromPictures() {
        for (int i = 0; i <= Impostors::kBands; ++i) Draw();
    }
};

// Far soldiers apart from each other, held still, are drawn from their pictures with the pixels that their triangles
// give. Frames that go by undrawn leave the pictures out of date, and so does a camera that comes closer: the soldiers
// are drawn as triangles again.
TEST_F(ImpostorTest, FarFiguresDrawnFromTheirPicturesLookAsTheirTrianglesDo) {
    for (int i = 0; i < 12; ++i) {
        Build(R"({"ModelRenderer": {"model": "units/Sword"}, "Animator": {}})")
            .SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, static_cast<float>(i / 4) * 2.5f + 1.5f, 8});
    }
    RunFrames(20);
    const Image triangles = AsTriangles();
    const int trianglesDrawn = renderer.Triangles();
    DrawFromPictures();
    EXPECT_LT(renderer.Triangles(), trianglesDrawn / 4);
    EXPECT_EQ(Differing(shot, triangles), 0);

    RunFrames(10);
    Draw();
    const Image afterAWhile = shot;
    EXPECT_GT(Differing(afterAWhile, triangles), 50);
    EXPECT_EQ(Differing(afterAWhile, AsTriangles()), 0);

    DrawFromPictures();
    Camera::Main()->GetNode().SetPosition({0, 0, -8});
    Draw();
    const Image closer = shot;
    EXPECT_EQ(Differing(closer, AsTriangles()), 0);
}

// Seen from above, soldiers on the ground and half sunk into it, some behind a low wall: a picture stands in the depth
// buffer where its figure does, in front of the ground and behind the wall, and what has sunk is left out, as the
// ground would hide it. What differs lies where a soldier's coat reaches over the wall: a picture of one depth
// throughout differs in some 170 pixels and more, and one that stands at the figure's feet in 270.
TEST_F(ImpostorTest, PicturesStandWhereTheirFiguresDoAndLeaveOutWhatHasSunk) {
    Camera::Main()->GetNode().SetPosition({0, 12, -12});
    Camera::Main()->GetNode().SetRotation(Euler({45, 0, 0}));
    Build(R"({"position": [0, -0.5, 0], "scale": [40, 1, 40],
              "ShapeRenderer": {"shape": "Cube", "material": {"unlit": true, "color": "#308030"}}})");
    Build(R"({"position": [-3, 0.25, -0.4], "scale": [6, 0.5, 0.1],
              "ShapeRenderer": {"shape": "Cube", "material": {"unlit": true, "color": "#A05020"}}})");
    for (int i = 0; i < 8; ++i) {
        Build(R"({"ModelRenderer": {"model": "units/Sword"}, "Animator": {}})")
            .SetPosition({static_cast<float>(i % 4) * 3 - 4.5f, i < 4 ? 0.0f : -0.7f, static_cast<float>(i / 4) * 3});
    }
    RunFrames(20);
    const Image triangles = AsTriangles();
    DrawFromPictures();
    EXPECT_LT(Differing(shot, triangles), 80);
}

// A phone's screen of 1080x1920, where soldiers are twice as many pixels tall as on one of 540x960, and so are their
// pictures.
class LargeScreenImpostorTest : public ImpostorTest {
protected:
    LargeScreenImpostorTest() : ImpostorTest({1080, 1920}) {}
};

// Soldiers about 90 pixels tall, drawn whole since they are too tall for their coarse mesh, and too tall for a square
// of a screen half the size: they are drawn from pictures all the same, that hold them whole, faces and all.
TEST_F(LargeScreenImpostorTest, SoldiersOfALargerScreenHaveLargerPicturesOfThemselvesWhole) {
    const Model& soldier = LoadModel(ModelFile("units/Sword"));
    DrawList list;
    list.Reset(View::Through(*Camera::Main()));
    const float unitsPerPixel = 1 / list.GetView().pixelsPerUnit;
    const float distance = (soldier.bounds.max.y - soldier.bounds.min.y) / (90 * unitsPerPixel);
    for (int i = 0; i < 12; ++i) {
        // Above the ground, as the sheet leaves out what has sunk below it.
        const Vec2 pixels{static_cast<float>(i % 4) * 200 - 300, static_cast<float>(i / 4) * 250 + 50};
        Build(R"({"ModelRenderer": {"model": "units/Sword"}, "Animator": {}})")
            .SetPosition({pixels * unitsPerPixel * distance, distance - 10});
    }
    RunFrames(20);
    const Image triangles = AsTriangles();
    const int trianglesDrawn = renderer.Triangles();
    DrawFromPictures();
    EXPECT_LT(renderer.Triangles(), trianglesDrawn / 4);
    // Whole, with their finer edges, a few lone pixels come out a level or two apart: some fifteen of two million.
    EXPECT_LT(Differing(shot, triangles), 40);
}

TEST_F(DrawTest, EachFigureInViewCountsItsTriangles) {
    renderer.UseImpostors(false);
    Draw();
    const int none = renderer.Triangles();
    Build(R"({"ModelRenderer": {"model": "units/Sword"}, "Animator": {}})");
    RunFrames(1);
    Draw();
    const int one = renderer.Triangles() - none;
    for (int i = 0; i < 3; ++i) Build(R"({"ModelRenderer": {"model": "units/Sword"}, "Animator": {}})");
    RunFrames(1);
    Draw();
    EXPECT_GT(one, 100);
    EXPECT_EQ(renderer.Triangles() - none, 4 * one);
}

}  // namespace
}  // namespace engine

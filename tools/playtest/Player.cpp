/*
 * Turns scripted actions into input events and fixed steps of the engine. A pointer or key action
 * posts its event and then calls Frame, which moves the clock, runs the engine and, on a drawn
 * run, renders. Frame also gathers timings and peak draw counts until TakeStats collects them. The
 * window and renderer are made at the first drawing, so an undrawn run has neither until a
 * screenshot is taken.
 */
#include "playtest/Player.h"

#include <chrono>
#include <numeric>
#include <optional>
#include <utility>

#include "app/Application.h"
#include "board/GameControl.h"
#include "board/MatrixMaker.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Inspection.h"

namespace tarvek {
namespace {

// With the press and the release, a drag takes 20 frames, a third of a second of game time.
constexpr int kDragFrames = 18;

}  // namespace

// There is no GL context until something is drawn.
struct Player::Run {
    Run(const Options& options, WallClock& clock)
        : application(options, clock, silence, options.size.value_or(Application::kDefaultSize)) {}

    Renderer& Draw() {
        if (!window) window.emplace(Window::Kind::Offscreen, Application::kName, Screen::WindowSize(), false);
        if (!renderer) renderer.emplace();
        renderer->UseImpostors(impostors);
        application.Draw(*renderer);
        return *renderer;
    }

    // Members are destroyed in reverse order, so the renderer goes while its window still exists,
    // and the audio device outlives the application that was given it.
    AudioDevice silence;
    std::optional<Window> window;
    Application application;
    std::optional<Renderer> renderer;
    bool impostors = true;
};

float Player::FrameStats::Mean() const {
    const double total = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    return milliseconds.empty() ? 0 : static_cast<float>(total / static_cast<double>(milliseconds.size()));
}

float Player::FrameStats::Percentile99() const {
    std::vector sorted = milliseconds;
    std::ranges::sort(sorted);
    // Takes the nearest rank: 100 samples give index 98, the 99th smallest, and one sample gives
    // index 0. Empty is tested first, since 0 * 99 - 1 would wrap around.
    return sorted.empty() ? 0 : sorted[(sorted.size() * 99 - 1) / 100];
}

Player::Player(const Options& options, SimulatedClock& clock)
    : clock(clock), run(std::make_unique<Run>(options, clock)), drawEveryFrame(options.render) {
    Frame();
}

Player::~Player() = default;

std::string Player::Quit() {
    return run->application.Quit();
}

void Player::Frame() {
    const auto start = std::chrono::steady_clock::now();
    clock.Advance(kFrameSeconds);
    run->application.GetEngine().Frame(kFrameSeconds);
    // With drawnOneIn at 3, two frames pass undrawn and the third is drawn. Undrawn frames are
    // still timed below.
    if (drawEveryFrame && ++undrawnFrames >= drawnOneIn) {
        undrawnFrames = 0;
        const Renderer& renderer = run->Draw();
        renderer.Finish();
        stats.mostDrawCalls = std::max(stats.mostDrawCalls, renderer.DrawCalls());
        stats.mostTriangles = std::max(stats.mostTriangles, renderer.Triangles());
    }
    stats.milliseconds.push_back(
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Player::Wait(float seconds) {
    // Rounds to whole frames: 0.6 seconds is 36 frames, and zero or less runs none.
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Player::Press(Vec2 at) {
    Input::PostPress(Screen::FromWindow(at));
    Frame();
}

void Player::Move(Vec2 to) {
    Input::PostMove(Screen::FromWindow(to));
    Frame();
}

void Player::Release() {
    Input::PostRelease();
    Frame();
}

void Player::Tap(Vec2 at) {
    Press(at);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to) {
    Press(from);
    // Counts from 1 because the press already stands at the start; the last step, 18 / 18, lands
    // exactly on the target before the release.
    for (int frame = 1; frame <= kDragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Release();
}

void Player::Key(const std::string& name) {
    Input::PostKey(name);
    if (name.size() == 1) Input::PostText(name);
    Frame();
    Frame();
}

void Player::Away(double seconds) {
    Engine& engine = run->application.GetEngine();
    engine.SetFocus(false);
    // No frame runs between losing and regaining focus, so the whole jump falls within the
    // absence.
    clock.Advance(seconds);
    engine.SetFocus(true);
    Frame();
}

Vec2 Player::At(Node& node) const {
    if (IsInInterface(node)) return Screen::ToWindow(ScreenPositionOf(node));
    const Camera* camera = Camera::Main();
    return camera ? Screen::ToWindow(Vec2{camera->WorldToScreen(node.Position())}) : Vec2{0};
}

Vec2 Player::CellAt(int id) const {
    return At(*GameControl::Instance()->matrixMaker->gridList_Player.at(id).gridObj);
}

Vec2 Player::ClearAreaAt() const {
    return At(*GameControl::Instance()->matrixMaker->clearGrid);
}

bool Player::AdShowing() const {
    return run->application.IsAdShowing();
}

void Player::Screenshot(const std::filesystem::path& file) {
    const Renderer& renderer = run->Draw();
    stats.mostDrawCalls = std::max(stats.mostDrawCalls, renderer.DrawCalls());
    renderer.Capture().SavePng(file);
}

void Player::UseImpostors(bool on) {
    run->impostors = on;
}

Player::FrameStats Player::TakeStats() {
    return std::exchange(stats, {});
}

}  // namespace tarvek

/*
 * Opens an SDL window with an OpenGL ES 3 context and feeds its events to the input and the
 * engine. The constructor starts SDL's video, fits the size to the display if asked, then makes
 * the window and its context; any step that fails throws a PlatformError. After that, Pump is
 * meant to run once a frame: it drains the event queue through Native::Handle and then tells
 * Screen the size in pixels, which pointer positions are scaled by. Present shows the frame.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// A window that has to shrink leaves room for its title bar too.
constexpr float kShareOfDisplay = 0.92f;
constexpr Int2 kSmallestWindow{180, 320};
constexpr int kUnfocusedWaitMs = 100;

[[noreturn]] void Fail(const std::string& what) {
    throw PlatformError(what + ": " + SDL_GetError());
}

class VideoSystem {
public:
    explicit VideoSystem(Window::Kind kind) {
        const bool offscreen = kind == Window::Kind::Offscreen;
        // The override priority beats a driver named in the environment, which a plain SDL_SetHint
        // would not. Hints must be set before the video starts, since SDL picks its driver then.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A tool without a window should end on Ctrl+C like any other; the game would rather save first.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        // A driver named in the environment counts too, so whoever picks one, even a dummy, skips
        // both display checks below.
        const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        // Asked for a display where there is none, SDL's Wayland driver writes a line of its own to the terminal.
        if (!offscreen && !driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            throw NoDisplayError("there is no display to open a window on");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw NoDisplayError(std::string("cannot reach a display: ") + SDL_GetError());

        // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!offscreen && (driver == "offscreen" || driver == "dummy") && !driverChosen) {
            // A constructor that throws gets no destructor call, so the video is shut down by hand
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw NoDisplayError("there is no display to open a window on");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

}  // namespace

Int2 FitDisplay(Int2 size, Int2 usable) {
    if (size.x <= usable.x && size.y <= usable.y) return size;
    // The tighter side decides. For 1080 by 1920 on a usable 1920 by 1040 the ratios are about
    // 1.64 and 0.498, which gives about 538 by 956.
    const Vec2 room = Vec2{usable} * kShareOfDisplay / Vec2{size};
    return Int2{Vec2{size} * std::min(room.x, room.y)};
}

namespace {

Int2 FitFirstDisplay(Int2 size) {
    SDL_Rect usable;
    // When the bounds are unknown, the size stays as asked.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    return FitDisplay(size, {usable.w, usable.h});
}

}  // namespace

struct Window::Native {
    explicit Native(Kind kind) : video(kind) {}

    // SDL reports the pointer in points, of which a dense display has fewer than pixels.
    Vec2 ScreenPoint(int x, int y) const {
        Int2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        // In a window 400 points and 800 pixels wide, x = 100 becomes pixel 200 before Screen
        // converts it further.
        return Screen::FromWindow(Vec2(x, y) * Vec2{Screen::WindowSize()} / Vec2{points});
    }

    // SDL turns the first finger of a touch screen into mouse events too.
    void Handle(const SDL_Event& event, Engine& engine) const {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                return Input::PostMove(ScreenPoint(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    Input::PostPress(ScreenPoint(event.button.x, event.button.y));
                return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) Input::PostRelease();
                return;
            case SDL_MOUSEWHEEL:
                return Input::PostWheel(event.wheel.preciseY);
            case SDL_KEYDOWN:
                // A held key is posted once; its repeats are dropped here, while typed text
                // arrives separately as SDL_TEXTINPUT.
                if (!event.key.repeat) Input::PostKey(SDL_GetKeyName(event.key.keysym.sym));
                return;
            case SDL_TEXTINPUT:
                return Input::PostText(event.text.text);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetFocus(false);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocus(true);
                return;
            default:
                return;
        }
    }

    // Members are destroyed from last to first, so the context goes before its window and the
    // window before the video system. Keep this order.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
};

Window::Window(Kind kind, const std::string& title, Int2 size, bool shrinkToDisplay)
    : native(std::make_unique<Native>(kind)) {
    if (shrinkToDisplay) size = FitFirstDisplay(size);

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // If this or the next check throws, `native` is already complete and its destructor releases
    // whatever was opened.
    if (!native->window) Fail("cannot open a window for OpenGL ES 3");
    native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) Fail("this machine has no OpenGL ES 3");

    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(native->window.get(), kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }
}

// Defined here because Native is an incomplete type in the header, where unique_ptr could not
// delete it.
Window::~Window() = default;

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(native->window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(const Image& icon) {
    // The surface borrows the icon's pixels without copying them, so the rows must lie one after
    // another, four bytes a pixel. SDL_SetWindowIcon takes its own copy, and freeing the surface
    // leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Row(0).data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(native->window.get(), surface);
    SDL_FreeSurface(surface);
}

bool Window::Pump(Engine& engine) {
    // With a null event SDL leaves what it found in the queue, so the loop below still receives
    // it.
    if (!engine.HasFocus()) SDL_WaitEventTimeout(nullptr, kUnfocusedWaitMs);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events behind the quit stay unread, and Screen keeps its former size.
        if (event.type == SDL_QUIT) return false;
        native->Handle(event, engine);
    }
    Screen::SetWindowSize(PixelSize());
    return true;
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window.get());
}

}  // namespace engine

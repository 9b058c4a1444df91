#include "platform/sdl/window_app.hpp"

#include "platform/draw_signature.hpp"

#include "platform/sdl/event_translator.hpp"
#include "platform/sdl/renderer.hpp"
#include "platform/ui_events.hpp"
#include "platform/world.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

namespace sb {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr float kLongestFrame = 0.1f;  // after a stall, time jumps by at most this much

struct VideoSubsystem {
    VideoSubsystem() {
        // Android's back key then arrives as a key the app handles, instead of closing it.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        // The window's surface is presented as it is, not through a GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("화면을 열 수 없습니다. 그래픽 환경을 확인해 주세요. (") + SDL_GetError() +
                                     ")");
    }
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};
struct WindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The window is drawn in software straight onto its own surface, as the off-screen canvas is: a
// frame of this interface takes well under a millisecond that way, and no GL stack is loaded
// (a software GL alone costs tens of megabytes and a good part of start-up).
class WindowSurface {
public:
    WindowSurface(SDL_Window* window, const std::string& fontFamily) : window_(window), fontFamily_(fontFamily) {
        attach();
    }
    // After a resize the window has a new surface; the renderer and its caches follow it.
    void attach() {
        canvas_.reset();
        renderer_.reset();
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface) renderer_.reset(SDL_CreateSoftwareRenderer(surface));
        if (!renderer_)
            throw std::runtime_error(std::string("창을 열 수 없습니다. 그래픽 환경을 확인해 주세요. (") + SDL_GetError() +
                                     ")");
        canvas_ = std::make_unique<CanvasRenderer>(renderer_.get(), fontFamily_, surface);
    }
    CanvasRenderer& canvas() { return *canvas_; }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    void present() {
        SDL_RenderFlush(renderer_.get());
        SDL_UpdateWindowSurface(window_);
    }

private:
    SDL_Window* window_;
    std::string fontFamily_;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
    std::unique_ptr<CanvasRenderer> canvas_;  // after the renderer: its textures go first
};

// The window, its renderer and the drawing on it, alive for one run. Members go in the
// order they depend on each other, so they also close in the right order.
class WindowLoop {
public:
    WindowLoop(World& world, const WindowOptions& opts);
    void run();

private:
    bool handle(const SDL_Event& e);
    void drawIfChanged();
    void followFocusedField();
    void takeOutputSize();

    World& world_;
    std::string fontFamily_;
    std::function<bool()> comeForwardAsked_;
    std::function<void()> firstFrameShown_;
    int frameLimit_;
    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, WindowFree> window_;
    std::unique_ptr<WindowSurface> surface_;
    std::unique_ptr<EventTranslator> events_;
    std::uint64_t drawnAt_ = 0;
    bool mustDraw_ = true;
    bool typing_ = false;
};

WindowLoop::WindowLoop(World& world, const WindowOptions& opts)
    : world_(world), fontFamily_(opts.fontFamily), comeForwardAsked_(opts.comeForwardAsked),
      firstFrameShown_(opts.firstFrameShown), frameLimit_(opts.frames) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (opts.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.width,
                                   opts.height, flags));
    if (!window_)
        throw std::runtime_error(std::string("창을 열 수 없습니다. 그래픽 환경을 확인해 주세요. (") + SDL_GetError() + ")");
    surface_ = std::make_unique<WindowSurface>(window_.get(), fontFamily_);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    events_ = std::make_unique<EventTranslator>(w, h);
    takeOutputSize();
    // Desktop SDL starts with text input on; the keyboard and input method wait for a focused field.
    SDL_StopTextInput();
}

void WindowLoop::takeOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(surface_->renderer(), &w, &h);
    world_.setScreenSize({static_cast<float>(w), static_cast<float>(h)});
    events_->setCanvasSize(world_.canvasSize());
    mustDraw_ = true;
}

bool WindowLoop::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            surface_->attach();
            takeOutputSize();
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) mustDraw_ = true;
        break;
    default: break;
    }
    for (InputEvent& input : events_->translate(e)) world_.input().queue(std::move(input));
    return true;
}

void WindowLoop::drawIfChanged() {
    std::uint64_t signature = drawSignature(world_);
    if (!mustDraw_ && signature == drawnAt_) return;
    drawnAt_ = signature;
    mustDraw_ = false;
    surface_->canvas().draw(world_);
    surface_->present();
    if (firstFrameShown_) std::exchange(firstFrameShown_, nullptr)();
    followFocusedField();
}

// The on-screen keyboard and the input method follow the focused field; focus changes always redraw.
void WindowLoop::followFocusedField() {
    const std::optional<Rect>& field = surface_->canvas().focusedField();
    if (!field) {
        if (typing_) SDL_StopTextInput();
        typing_ = false;
        return;
    }
    const CanvasMapping& m = events_->mapping();
    Vec2 topLeft = m.toOutput(worldToCanvas({field->cx - field->w / 2, field->cy + field->h / 2}, m.canvas));
    SDL_Rect near{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(field->w * m.scale),
                  static_cast<int>(field->h * m.scale)};
    SDL_SetTextInputRect(&near);
    if (!typing_) SDL_StartTextInput();
    typing_ = true;
}

void WindowLoop::run() {
    // The drawer points into this loop; it must not outlive it, however the loop ends.
    struct DrawerScope {
        World& world;
        ~DrawerScope() { world.setDrawer({}); }
    } scope{world_};
    world_.setDrawer([this](World&) { drawIfChanged(); });
    auto last = Clock::now();
    auto due = last;
    bool running = true;
    for (int frames = 0; running && (frameLimit_ == 0 || frames < frameLimit_); ++frames) {
        // Sleep in the event wait until the next frame is due; events arriving meanwhile are queued.
        for (auto now = Clock::now(); running && now < due; now = Clock::now()) {
            int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(due - now).count());
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, std::max(ms, 1))) running = handle(e);
        }
        for (SDL_Event e; running && SDL_PollEvent(&e);) running = handle(e);
        if (!running) break;
        auto now = Clock::now();
        float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        world_.frame(dt);
        if (world_.quitRequested()) break;
        if (comeForwardAsked_ && comeForwardAsked_()) {
            // Another copy was started: this window is the one to use.
            SDL_RestoreWindow(window_.get());
            SDL_RaiseWindow(window_.get());
            world_.log().line("brought forward: another copy was started");
            mustDraw_ = true;
        }
        due += kFramePeriod;
        if (due < now) due = now + kFramePeriod;
    }
    if (typing_) SDL_StopTextInput();
}

}  // namespace

int runWindow(World& world, const WindowOptions& opts) {
    try {
        WindowLoop loop(world, opts);
        loop.run();
    } catch (const std::exception& e) {
        world.log().line(e.what());
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    world.applicationQuit();
    return 0;
}

}  // namespace sb

// SPDX-License-Identifier: MIT
#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

// Opens one SDL window with an OpenGL context and passes size, fullscreen and vsync requests on to
// SDL. A failed open undoes its own steps and leaves both handles null, so the destructor shuts
// down the video subsystem only after an open that succeeded. The size, mode and swap methods
// check for a missing window first, so they can be called before open. Teardown runs in reverse
// order of creation: context, window, subsystem.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::open(const WindowSettings& s) {
    offscreen_ = s.offscreen;
    // SDL picks its video driver during initialisation, so the variable has to be set first; the 1
    // overwrites a value already in the environment.
    if (s.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string used = driver ? driver : "";
    if (!s.offscreen && (used == "offscreen" || used == "dummy")) {
        // A window nobody can see would run forever: say so instead.
        Log::error("no display to open a window on (video driver \"" + used +
                   "\"); use --offscreen or --headless with --script");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so setting them after
    // SDL_CreateWindow would be too late.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The world is drawn into the renderer's own targets; the window only shows the result.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (s.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width,
                               s.height, flags);
    if (!window_) {
        Log::error(std::string("cannot open the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::error(std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval applies to the current context, so this has to follow SDL_GL_MakeCurrent.
    setVsync(s.vsync);
    if (s.fullscreen && !s.offscreen) setFullscreen(true);
    return true;
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::setFullscreen(bool on) {
    if (!window_ || offscreen_) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("fullscreen switch failed: ") + SDL_GetError());
        return;
    }
    // Reached only on success, so after a failed switch toggleFullscreen asks for the same mode
    // again.
    fullscreen_ = on;
}

void Window::setVsync(bool on) {
    vsync_ = on;
    vsyncActive_ = false;
    if (!window_) return;
    if (on) {
        // Interval -1 asks for adaptive vsync, where a late frame swaps at once; if that is
        // refused, plain vsync (1) is tried.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    vsyncActive_ = SDL_GL_GetSwapInterval() != 0;
    if (on && !vsyncActive_)
        Log::info("vsync: the driver refuses it; the run loop paces the frames to the target frame rate");
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it is unspecified, so that case also falls through to 60.
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::setSize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    if (!fullscreen_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace engine

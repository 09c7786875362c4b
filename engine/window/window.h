// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace engine {

/// How to open the game's window.
struct WindowSettings {
    std::string title = "Spirit Quest";
    int width = 1280, height = 720;  ///< window size in screen units (HiDPI: more pixels)
    bool fullscreen = false;         ///< desktop-sized borderless fullscreen
    bool vsync = true;
    bool highDpi = true;
    bool resizable = true;
    /// SDL's offscreen video driver: a real GL context and frames with no display.
    bool offscreen = false;
};

/// The SDL window with its OpenGL 3.3 core context. One exists at a time; it is made and used
/// on the main thread only.
class Window {
  public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window and its context; false (and an error line) when the system can't.
    bool open(const WindowSettings& settings);
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* sdl() const { return window_; }

    /// Size of the GL drawable in pixels (window size × the display's scale on HiDPI).
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    void setFullscreen(bool on);
    /// The windowed size in screen units (kept for when fullscreen ends).
    void setSize(int width, int height);
    bool fullscreen() const { return fullscreen_; }
    void toggleFullscreen() { setFullscreen(!fullscreen_); }
    /// Asks for vsync on or off (adaptive when the driver offers it).
    void setVsync(bool on);
    /// Whether vsync was asked for.
    bool vsync() const { return vsync_; }
    /// Whether the driver holds swaps to the display: false when vsync is off or the driver
    /// refused it (the run loop then paces the frames itself).
    bool vsyncActive() const { return vsyncActive_; }
    bool offscreen() const { return offscreen_; }
    /// Refresh rate of the window's display, 60 when unknown.
    int refreshRate() const;
    void swap();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false, vsync_ = true, vsyncActive_ = false, offscreen_ = false;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// What the renderer draws and at what size: a player on a weak machine trades looks for speed.
/// The presets are the steps the settings offer; `renderScale` is the fraction of the window's
/// width and height the 3D scene is drawn at (scaled up with filtering; the UI is always drawn at
/// the window's full size).
struct RenderQuality {
    enum class Level { Low, Medium, High };

    bool shadows = true;       ///< the sun's shadow map
    int shadowMapSize = 1024;  ///< texels per side
    bool bloom = true;         ///< glow around bright pixels
    bool fog = true;           ///< distance fog
    /// Draws the fog while the meshes are lit instead of in a pass over the finished frame: a
    /// pass less (a quarter of a frame under a software rasterizer), with sprites and particles
    /// left clear of it.
    bool fogInShading = false;
    bool depthOfField = true;  ///< blur off the focus distance
    int pointLights = 4;       ///< glowing objects that light their surroundings, 0–4
    float particles = 1.0f;    ///< share of each particle system's particles drawn, 0–1
    float renderScale = 1.0f;  ///< 0.25–1

    static RenderQuality preset(Level level);
    static const char* name(Level level);
    static std::optional<Level> parse(std::string_view name);
    static constexpr float kMinScale = 0.25f;
};

}  // namespace engine

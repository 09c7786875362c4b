// SPDX-License-Identifier: MIT
#include "engine/render/render_quality.h"

namespace engine {

RenderQuality RenderQuality::preset(Level level) {
    RenderQuality q;
    switch (level) {
        case Level::High:
            break;
        case Level::Medium:
            // The shadows (from a quarter of the texels) and the fog (drawn in the lit pass, a
            // pass less) stay; the glow goes, the costliest effect under a software rasterizer (a
            // third of the frame: two more passes over every pixel in a float format), with the
            // blur and a quarter of the width.
            q.shadowMapSize = 512;
            q.bloom = false;
            q.fogInShading = true;
            q.depthOfField = false;
            q.pointLights = 2;
            q.particles = 0.75f;
            q.renderScale = 0.75f;
            break;
        case Level::Low:
            q.shadows = false;
            q.bloom = false;
            q.fog = false;
            q.depthOfField = false;
            q.pointLights = 0;
            q.particles = 0.5f;
            q.renderScale = 0.5f;
            break;
    }
    return q;
}

const char* RenderQuality::name(Level level) {
    switch (level) {
        case Level::Low:
            return "low";
        case Level::Medium:
            return "medium";
        case Level::High:
            return "high";
    }
    return "high";
}

std::optional<RenderQuality::Level> RenderQuality::parse(std::string_view name) {
    if (name == "low") return Level::Low;
    if (name == "medium") return Level::Medium;
    if (name == "high") return Level::High;
    return std::nullopt;
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Full-screen shaders by name, each a list of numbered passes (GLSL ES 3.0-compatible fragment
/// bodies). The backend puts a version line, precision, `in vec2 vUv;` and `out vec4 fragColor;`
/// in front and compiles them on first use; a pass declares its own uniforms, which materials
/// set by name (floats, vec4s, vec4 arrays, textures). "_MainTex" is the blit's source and
/// "_MainTex_TexelSize" its (1/w, 1/h, w, h); "_CameraDepthTexture" holds the camera's depth
/// and "_ZBufferParams" (1 − far/near, far/near, x/far, y/far) turns it into distance.
/// Process-wide; the modules that own the shaders register them at start-up.
class ShaderLibrary {
  public:
    struct Pass {
        std::string name;
        std::string fragment;
        /// Adds its result to what the destination holds instead of replacing it.
        bool additive = false;
    };
    static ShaderLibrary& instance();
    void add(std::string name, std::vector<Pass> passes);
    /// nullptr when no shader has that name.
    const std::vector<Pass>* find(std::string_view name) const;

  private:
    std::map<std::string, std::vector<Pass>, std::less<>> shaders_;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/gl_program.h"

namespace engine {
class UiDrawList;
}

namespace engine::gl {

class GlResources;
class GlGraphics;

/// Draws the UI draw list over the bound framebuffer in screen pixels: rounded rectangles with
/// outline and soft shadow, images with colour and fill amount, icons and text from the
/// distance-field atlas with outline and shadow. Consecutive items with the same texture go in
/// one draw call.
class GlUiPass {
  public:
    GlUiPass(GlResources& resources, GlGraphics& graphics);
    ~GlUiPass();
    bool ok() const { return program_.valid(); }
    /// Returns the number of draw calls made.
    int draw(const UiDrawList& list, glm::ivec2 screen);

  private:
    struct Vertex {
        glm::vec2 pos, uv;
        glm::vec4 color, outline, shape, params;
    };
    void quad(const glm::vec4& rect, const glm::vec4& uv, const glm::vec4& color, const glm::vec4& outline,
              const glm::vec4& params, float rotation = 0.0f);
    void use(GLuint texture);
    void flush();

    GlResources& resources_;
    GlGraphics& graphics_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    int calls_ = 0;
};

}  // namespace engine::gl

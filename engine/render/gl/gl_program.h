// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

/// A linked GLSL program with a cache of uniform locations by name.
class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure logs the compiler's message (with `label`) and returns false.
    bool build(const std::string& label, const char* vertex, const char* fragment, const char* defines = "");
    bool valid() const { return id_ != 0; }
    void use() const { glUseProgram(id_); }
    GLint location(std::string_view name);

    void set(std::string_view name, float v) { glUniform1f(location(name), v); }
    void set(std::string_view name, int v) { glUniform1i(location(name), v); }
    void set(std::string_view name, const glm::vec2& v) { glUniform2f(location(name), v.x, v.y); }
    void set(std::string_view name, const glm::vec3& v) { glUniform3f(location(name), v.x, v.y, v.z); }
    void set(std::string_view name, const glm::vec4& v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
    void set(std::string_view name, const glm::mat4& m) {
        glUniformMatrix4fv(location(name), 1, GL_FALSE, &m[0][0]);
    }

    /// The version line and precision every source gets in front.
    static const char* header();

  private:
    GLuint id_ = 0;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, GLint, Hash, std::equal_to<>> locations_;
};

}  // namespace engine::gl

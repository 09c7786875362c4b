// SPDX-License-Identifier: MIT
#include "engine/render/gl/gl_program.h"

#include <vector>

#include "engine/core/log.h"

namespace engine::gl {

namespace {
// Builds GLSL programs from a vertex and a fragment source and looks up their uniforms.
// GlProgram::build compiles both stages through compile, which puts the shared header and the
// caller's defines before the source, then links them. A failure at either stage is logged with
// the label and reported as false. The location cache belongs to the linked program, so it is
// emptied whenever a new one takes over.
GLuint compile(GLenum type, const std::string& label, const char* src, const char* defines) {
    GLuint s = glCreateShader(type);
    const char* parts[3] = {GlProgram::header(), defines, src};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one byte is kept, so an empty log (length 0) still reads as an empty string.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::error("shader " + label + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " +
                   log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

const char* GlProgram::header() {
    return "#version 330 core\nprecision highp float;\nprecision highp int;\n";
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const std::string& label, const char* vertex, const char* fragment,
                      const char* defines) {
    GLuint vs = compile(GL_VERTEX_SHADER, label, vertex, defines);
    GLuint fs = compile(GL_FRAGMENT_SHADER, label, fragment, defines);
    // One stage may have compiled, so whichever shader exists is deleted before giving up.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Detached and deleted, the shader objects (and the compiler's IR they hold) are freed now
    // rather than with the program.
    glDetachShader(p, vs);
    glDetachShader(p, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::error("shader " + label + " (link): " + log);
        glDeleteProgram(p);
        return false;
    }
    // The old program goes only after the new one has linked, so a failed rebuild leaves the
    // previous one usable.
    if (id_) glDeleteProgram(id_);
    id_ = p;
    locations_.clear();
    return true;
}

GLint GlProgram::location(std::string_view name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    std::string key(name);
    // A name the program does not use gives -1, which is cached too; GL ignores uniform writes to
    // -1.
    GLint l = glGetUniformLocation(id_, key.c_str());
    locations_.emplace(std::move(key), l);
    return l;
}

}  // namespace engine::gl

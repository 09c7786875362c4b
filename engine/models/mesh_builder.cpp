// SPDX-License-Identifier: MIT
#include "engine/models/mesh_builder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {
// Generates primitive shapes as vertices and triangle indices that pile up in a single mesh. Each
// shape notes the vertex count as its base, emits its points through vertex() and joins them by
// indices counted from that base. vertex() bakes in the matrix on top of the stack along with the
// current colour and outline, so a push or a colour change affects only what is added afterwards.
// build() hands the mesh over and starts an empty one.
constexpr float kPi = 3.14159265358979f;
}

MeshBuilder::MeshBuilder() : mesh_(std::make_shared<Mesh>()), stack_{glm::mat4(1.0f)} {}

// Must run after every change of the stack, since vertex() and tri() use the values cached here.
// The inverse transpose keeps normals perpendicular to surfaces under uneven scaling. A negative
// determinant means the space is mirrored, as with scale (-1, 1, 1), and triangles must then be
// wound the other way.
void MeshBuilder::spaceChanged() {
    const glm::mat3 m(stack_.back());
    normalMatrix_ = glm::transpose(glm::inverse(m));
    flip_ = glm::determinant(m) < 0.0f;
}

MeshBuilder& MeshBuilder::push(const glm::mat4& m) {
    // The new matrix goes on the right, so it acts on a point before the outer ones do.
    stack_.push_back(stack_.back() * m);
    spaceChanged();
    return *this;
}

MeshBuilder& MeshBuilder::pushTranslate(const glm::vec3& t) {
    return push(glm::translate(glm::mat4(1.0f), t));
}

// Points are scaled first, then rotated by e in degrees, then moved by t.
MeshBuilder& MeshBuilder::pushTRS(const glm::vec3& t, const glm::vec3& e, const glm::vec3& s) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t);
    m = m * glm::mat4_cast(glm::quat(glm::radians(e)));
    return push(glm::scale(m, s));
}

MeshBuilder& MeshBuilder::pop() {
    // The identity at the bottom is never removed, so a surplus pop() does no harm and back() is
    // always valid.
    if (stack_.size() > 1) stack_.pop_back();
    spaceChanged();
    return *this;
}

std::uint32_t MeshBuilder::vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    const glm::mat4& m = stack_.back();
    MeshVertex v;
    v.position = glm::vec3(m * glm::vec4(p, 1.0f));
    glm::vec3 wn = normalMatrix_ * n;
    float len = glm::length(wn);
    // A scaled normal has to be brought back to unit length; one too short to divide by becomes
    // straight up.
    v.normal = len > 1e-8f ? wn / len : glm::vec3(0, 1, 0);
    v.color = color_;
    v.uv = uv;
    v.outline = outline_;
    mesh_->vertices.push_back(v);
    return static_cast<std::uint32_t>(mesh_->vertices.size() - 1);
}

void MeshBuilder::tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    auto& idx = mesh_->indices;
    if (flip_)
        idx.insert(idx.end(), {a, c, b});
    else
        idx.insert(idx.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::roundedBox(const glm::vec3& center, const glm::vec3& size, float radius,
                                     int segments) {
    const glm::vec3 h = size * 0.5f;
    // The radius cannot exceed half the shortest side: size (2, 1, 1) with radius 0.8 gets 0.5.
    // Without rounding one segment is enough.
    const float r = std::max(0.0f, std::min(radius, std::min(h.x, std::min(h.y, h.z))));
    segments = r > 0.0f ? std::max(1, segments) : 1;
    // Grid coordinates along each axis: the rounded band at each end, one step across the flat middle.
    auto coords = [&](float half) {
        std::vector<float> c;
        if (r <= 0.0f) return std::vector<float>{-half, half};
        // Cosine spacing gives equal angles along the arc. With half 1, r 0.5 and 2 segments the
        // full list is -1, -0.854, -0.5, 0.5, 0.854, 1.
        for (int i = 0; i <= segments; ++i) c.push_back(-half + r - r * std::cos(0.5f * kPi * i / segments));
        if (half - r > 1e-5f) {
            for (int i = segments; i >= 0; --i)
                c.push_back(half - r + r * std::cos(0.5f * kPi * i / segments));
        } else {
            // No flat middle is left, so both bands meet at 0; starting one step later avoids a
            // doubled coordinate and zero-width quads.
            for (int i = segments - 1; i >= 0; --i)
                c.push_back(half - r + r * std::cos(0.5f * kPi * i / segments));
        }
        return c;
    };
    const glm::vec3 inner = h - glm::vec3(r);
    // Each face: normal axis n (sign s), and two in-plane axes u, v with u × v = s·n.
    struct Face {
        int n, u, v;
        float s;
    };
    const Face faces[6] = {{0, 1, 2, 1},  {0, 2, 1, -1}, {1, 2, 0, 1},
                           {1, 0, 2, -1}, {2, 0, 1, 1},  {2, 1, 0, -1}};
    // Every face gets its own vertices, so without rounding the edges stay sharp, with a separate
    // normal on each side.
    for (const Face& f : faces) {
        std::vector<float> cu = coords(h[f.u]), cv = coords(h[f.v]);
        const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
        for (float b : cv)
            for (float a : cu) {
                glm::vec3 p(0.0f);
                p[f.n] = f.s * h[f.n];
                p[f.u] = a;
                p[f.v] = b;
                // The nearest point of the box shrunk by r is the centre of the rounding. With h
                // (1, 0.5, 0.5) and r 0.25, the corner has its centre at (0.75, 0.25, 0.25) and is
                // pulled in to about (0.894, 0.394, 0.394). Points on the flat part already lie r
                // away and stay put.
                glm::vec3 in = glm::clamp(p, -inner, inner);
                glm::vec3 d = p - in;
                glm::vec3 n;
                if (r > 0.0f && glm::length(d) > 1e-6f) {
                    n = glm::normalize(d);
                    p = in + n * r;
                } else {
                    n = glm::vec3(0.0f);
                    n[f.n] = f.s;
                }
                // The texture coordinates come from the flat grid position, before rounding, so
                // they run from 0 to 1 across the face.
                vertex(center + p, n, glm::vec2(a / size[f.u] + 0.5f, b / size[f.v] + 0.5f));
            }
        const std::uint32_t nu = static_cast<std::uint32_t>(cu.size());
        for (std::uint32_t j = 0; j + 1 < cv.size(); ++j)
            for (std::uint32_t i = 0; i + 1 < nu; ++i) {
                std::uint32_t a = base + j * nu + i;
                // Going along u and then v winds the quad counter-clockwise seen from outside,
                // because u × v points outwards.
                quad(a, a + 1, a + 1 + nu, a + nu);
            }
    }
    return *this;
}

MeshBuilder& MeshBuilder::sphere(const glm::vec3& center, float radius, int rings, int segments) {
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (int j = 0; j <= rings; ++j) {
        const float t = kPi * j / rings;
        // Exact poles: a rounding error there would leave slivers facing the wrong way.
        const float st = j == 0 || j == rings ? 0.0f : std::sin(t), ct = j == 0       ? 1.0f
                                                                         : j == rings ? -1.0f
                                                                                      : std::cos(t);
        // The last column repeats the position of the first, so that the texture can run up to 1
        // there instead of jumping back to 0. That makes segments + 1 vertices a row.
        for (int i = 0; i <= segments; ++i) {
            float a = 2.0f * kPi * i / segments;
            glm::vec3 n(st * std::cos(a), ct, -st * std::sin(a));
            vertex(center + n * radius, n, glm::vec2(float(i) / segments, 1.0f - float(j) / rings));
        }
    }
    const std::uint32_t w = segments + 1;
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            std::uint32_t a = base + j * w + i;
            quad(a, a + w, a + w + 1, a + 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::capsule(const glm::vec3& center, float radius, float height, int rings,
                                  int segments) {
    // The height includes both caps: height 2 with radius 0.5 leaves 0.5 on each side of the
    // centre. A height below the diameter gives a plain sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    // Rings over the top hemisphere, then the bottom one, shifted apart by the straight part.
    const int total = rings * 2 + 1;
    for (int j = 0; j <= total; ++j) {
        bool top = j <= rings;
        // The equator appears twice: with 4 rings, rows 4 and 5 both lie at 90 degrees, one raised
        // and one lowered by half. The quads between them form the straight wall.
        float t = top ? 0.5f * kPi * j / rings : 0.5f * kPi + 0.5f * kPi * (j - rings - 1) / rings;
        float y = (top ? half : -half);
        const float st = j == 0 || j == total ? 0.0f : std::sin(t), ct = j == 0       ? 1.0f
                                                                         : j == total ? -1.0f
                                                                                      : std::cos(t);
        for (int i = 0; i <= segments; ++i) {
            float a = 2.0f * kPi * i / segments;
            glm::vec3 n(st * std::cos(a), ct, -st * std::sin(a));
            vertex(center + glm::vec3(0, y, 0) + n * radius, n);
        }
    }
    const std::uint32_t w = segments + 1;
    for (int j = 0; j < total; ++j)
        for (int i = 0; i < segments; ++i) {
            std::uint32_t a = base + j * w + i;
            quad(a, a + w, a + w + 1, a + 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(const glm::vec3& center, float radius, float height, int segments,
                                   float topRadius) {
    // A negative top radius stands for a straight cylinder, while 0 makes a cone.
    if (topRadius < 0.0f) topRadius = radius;
    const float hy = height * 0.5f;
    // Tilts the side normals to match the slant: radius 1, top 0 and height 2 give 0.5, so a
    // normal leans up to about (0.894, 0.447). The lower bound on height prevents a division by
    // zero.
    const float slope = (radius - topRadius) / std::max(height, 1e-6f);
    std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float a = 2.0f * kPi * i / segments;
        glm::vec3 d(std::cos(a), 0.0f, -std::sin(a));
        glm::vec3 n = glm::normalize(d + glm::vec3(0, slope, 0));
        vertex(center + d * radius + glm::vec3(0, -hy, 0), n);
        vertex(center + d * topRadius + glm::vec3(0, hy, 0), n);
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices alternate between bottom and top, so even offsets are bottom ones and each
        // column takes two.
        std::uint32_t a = base + i * 2;
        quad(a, a + 2, a + 3, a + 1);
    }
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap ? hy : -hy, rr = cap ? topRadius : radius;
        // A cap of no radius would consist of empty triangles; this leaves a cone without a top
        // disc.
        if (rr <= 0.0f) continue;
        glm::vec3 n(0, cap ? 1.0f : -1.0f, 0);
        std::uint32_t c = vertex(center + glm::vec3(0, y, 0), n);
        std::uint32_t first = static_cast<std::uint32_t>(mesh_->vertices.size());
        for (int i = 0; i <= segments; ++i) {
            float a = 2.0f * kPi * i / segments;
            vertex(center + glm::vec3(std::cos(a) * rr, y, -std::sin(a) * rr), n);
        }
        // The rim runs counter-clockwise seen from above, so the bottom cap swaps its corners to
        // face down.
        for (int i = 0; i < segments; ++i) {
            if (cap)
                tri(c, first + i, first + i + 1);
            else
                tri(c, first + i + 1, first + i);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::cone(const glm::vec3& base, float radius, float height, int segments) {
    // The base is the centre of the bottom disc, whereas cylinder() expects the middle of the
    // height.
    return cylinder(base + glm::vec3(0, height * 0.5f, 0), radius, height, segments, 0.0f);
}

MeshBuilder& MeshBuilder::append(const Mesh& m) {
    const std::uint32_t base = static_cast<std::uint32_t>(mesh_->vertices.size());
    const glm::vec4 keep = color_;
    for (const auto& v : m.vertices) {
        // vertex() takes its colour from color_, so the tinted colour is placed there for each
        // vertex and the builder's own is restored after the loop.
        color_ = v.color * keep;
        vertex(v.position, v.normal, v.uv);
    }
    color_ = keep;
    // Indices are shifted past the vertices already present; an incomplete triple at the end is
    // ignored.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        tri(base + m.indices[i], base + m.indices[i + 1], base + m.indices[i + 2]);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::build() {
    auto out = std::move(mesh_);
    out->changed();
    // The move left mesh_ empty, so a new mesh is needed before another shape can be added. The
    // outline and the matrix stack return to their starting values, while color_ carries over.
    mesh_ = std::make_shared<Mesh>();
    outline_ = 1.0f;
    stack_.assign(1, glm::mat4(1.0f));
    spaceChanged();
    return out;
}

}  // namespace engine

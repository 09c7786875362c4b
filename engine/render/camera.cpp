// SPDX-License-Identifier: MIT
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_world.h"

namespace engine {

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Scale never distorts a view: build it from position and rotation only.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The inverse of the camera's pose takes world points into camera space: with an unrotated
    // camera at z = 10, the world origin lands at (0, 0, -10).
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Frustum Camera::frustum(float aspect) const {
    return Frustum(projectionMatrix(aspect) * viewMatrix());
}

glm::vec3 Camera::worldToScreen(const glm::vec3& world, glm::ivec2 screen) const {
    const float aspect = float(screen.x) / float(screen.y);
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix(aspect) * view;
    // clip.w is the distance in front of the camera. At or behind it the division would blow up or
    // mirror the point, so a position far off screen is returned with the real depth.
    if (clip.w <= 1e-6f) return {-1e6f, -1e6f, -view.z};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // On a 1920 by 1080 screen, ndc (0, 0) becomes pixel (960, 540), and ndc y = 1 becomes the top
    // row, 0.
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y, -view.z};
}

void Camera::screenRay(glm::vec2 pixel, glm::ivec2 screen, glm::vec3& origin, glm::vec3& dir) const {
    const float aspect = float(screen.x) / float(screen.y);
    const float ty = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec2 ndc(pixel.x / screen.x * 2.0f - 1.0f, 1.0f - pixel.y / screen.y * 2.0f);
    // A point on the plane one unit ahead. At 90 degrees and aspect 2, the middle of the right
    // edge gives (2, 0, -1). The ray starts at the camera itself, not at the near plane.
    glm::vec3 local(ndc.x * ty * aspect, ndc.y * ty, -1.0f);
    origin = transform().position();
    dir = glm::normalize(transform().rotation() * local);
}

void Camera::calculateFrustumCorners(const glm::vec4& viewport, float z, Eye, float aspect,
                                     std::array<glm::vec3, 4>& out) const {
    // One eye only on this platform: every eye gives the mono corners.
    const float ty = std::tan(glm::radians(fieldOfView) * 0.5f) * z;
    const float tx = ty * aspect;
    // Maps 0 to 1 onto -tx to tx. With tx = 2, a viewport x of 0.25 and width of 0.5 give -1 and
    // 1.
    const float x0 = -tx + 2.0f * tx * viewport.x, x1 = -tx + 2.0f * tx * (viewport.x + viewport.z);
    const float y0 = -ty + 2.0f * ty * viewport.y, y1 = -ty + 2.0f * ty * (viewport.y + viewport.w);
    out = {glm::vec3(x0, y0, -z), glm::vec3(x0, y1, -z), glm::vec3(x1, y1, -z), glm::vec3(x1, y0, -z)};
}

// The pointers are borrowed from the object's components and are good only while those live.
void Camera::imageEffects(std::vector<ImageEffect*>& out) const {
    out.clear();
    for (const auto& c : object().components())
        if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->isActiveAndEnabled()) out.push_back(e);
}

void Camera::onEnable() {
    if (auto* w = engine().system<RenderWorld>()) w->add(*this);
}
void Camera::onDisable() {
    if (auto* w = engine().system<RenderWorld>()) w->remove(*this);
}

}  // namespace engine

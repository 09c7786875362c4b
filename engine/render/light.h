// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

/// The sun: a directional light shining along its object's local −z axis, with a soft shadow
/// map, and the hemisphere ambient of the scene (sky colour from above, ground colour from below).
class Light : public Component {
  public:
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};  ///< gamma space
    float intensity = 1.15f;
    bool shadows = true;
    float shadowStrength = 0.55f;  ///< 0 no darkening … 1 full
    float shadowSoftness = 2.0f;   ///< filter radius in shadow-map texels
    /// Half size of the square region around the camera's focus that receives shadows (m);
    /// 0 fits it to what the camera sees of the play plane (sharper, and fewer casters to draw).
    float shadowExtent = 0.0f;
    glm::vec4 ambientSky{0.62f, 0.72f, 0.9f, 1.0f};
    glm::vec4 ambientGround{0.5f, 0.42f, 0.36f, 1.0f};
    float ambientIntensity = 0.75f;
    /// Toon banding: 0 smooth Lambert … 1 hard two-tone.
    float toonSharpness = 0.65f;

    glm::vec3 direction() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace effects {

/// The heart bar that floats over enemies, chests and cages: a dark rounded back and a fill
/// whose width is hearts ÷ starting hearts, green at 0.66 and up, yellow at 0.33 and up, red
/// below. Shown on each change and hidden `hideDelay` seconds after the last one.
class WorldHeartBar : public engine::Component {
  public:
    engine::WeakRef<engine::Object> background;    ///< "heartBarBG"
    engine::WeakRef<engine::Object> bar;           ///< "heartBar" (x scale is the fill)
    engine::WeakRef<engine::SpriteRenderer> fill;  ///< the sprite on `bar`
    float hideDelay = 1.5f;                        ///< seconds; 0 never hides

    static glm::vec4 colorFor(float fraction);
    /// Shows hearts / total (total ≤ 0 counts as empty).
    void show(int hearts, int total);
    float fraction() const { return fraction_; }

    /// Builds the bar under `parent` at a local offset (usually above the head).
    static WorldHeartBar& build(engine::Scene& scene, engine::Object& parent, const glm::vec3& offset,
                                float width = 0.9f);

  private:
    float fraction_ = 1.0f;
    unsigned hideCall_ = 0;
};

}  // namespace effects

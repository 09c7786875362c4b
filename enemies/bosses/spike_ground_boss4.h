// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

namespace enemies {

/// A ground spike of the fourth boss's arena: a block of spikes hidden under the ground. Show()
/// puts its warning mark on the ground and 1 s later raises the block (0.5 s, in-out-back), its
/// sound and dust 0.3 s after that; Hide() takes the mark away and 1 s later sinks the block back
/// (0.5 s). The raised block hurts by its "Spike" tag.
class SpikeGroundBoss4 : public engine::Component {
  public:
    static constexpr float kWarning = 1.0f;
    static constexpr float kRise = 0.5f;
    static constexpr float kDustAfter = 0.3f;
    static constexpr float kSinkAfter = 1.0f;
    static constexpr float kSink = 0.5f;
    static constexpr float kDepth = 1.6f;  ///< how far under its raised place the block rests

    engine::WeakRef<engine::Object> target;  ///< the spike block
    engine::WeakRef<engine::Object> point;   ///< its raised position
    engine::WeakRef<engine::Object> waring;  ///< the warning mark
    engine::WeakRef<engine::ParticleSystem> dustFx;
    glm::vec3 startPos{0.0f};

    /// A spike whose block rises to stand on the ground at the new object's position.
    static SpikeGroundBoss4& Build(engine::Scene& scene, engine::Object& parent, const char* name);

    void onStart() override;
    void Show();
    void Hide();

  private:
    void MoveUp();
    void MoveDown();
};

}  // namespace enemies

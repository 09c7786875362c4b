// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Mesh;
class Material;
class Object;
class ParticleSystem;
}  // namespace engine

namespace hazards {

class CheckVisible;
class WindUpShake;

/// What every level piece shares: its code-built model (a child "Model" whose first part is
/// watched by a CheckVisible), sounds that play only while a camera sees the piece, the wind-up
/// shake of the model before it strikes, and the size the map gave it.
class Piece : public engine::Component {
  public:
    /// Seen by a camera now (false before the model is built).
    bool isSeen() const;
    /// Plays an effect sound, only while the piece is seen.
    void playSound(const std::string& clip) const;
    /// Shakes the model (never the collider) by up to `amount` for `seconds`: the wind-up that
    /// warns of a strike.
    void windUp(float seconds, float amount);
    /// The model's root, made by buildModel.
    engine::Object* model() const { return model_.get(); }

    /// Shakes the level camera, when the scene has one.
    static void shakeCamera(float seconds, float amount);

    /// The size of the map object's rectangle, or `fallback` for a point or a missing side.
    glm::vec2 mapSize(glm::vec2 fallback) const;

  protected:
    /// Makes the child "Model" with one part "name" drawing `mesh`, watched for visibility.
    engine::Object& buildModel(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material = nullptr);
    /// An impact dust cloud under the model at `at` (local), stopped; emit() bursts it.
    engine::ParticleSystem& addDust(const glm::vec3& at, float width, const glm::vec4& color);
    /// Adds another part under the model.
    engine::Object& addPart(const std::string& name, const glm::vec3& at, std::shared_ptr<engine::Mesh> mesh,
                            std::shared_ptr<engine::Material> material = nullptr);

  private:
    engine::WeakRef<engine::Object> model_;
    engine::WeakRef<CheckVisible> seen_;
    engine::WeakRef<WindUpShake> shake_;
};

}  // namespace hazards

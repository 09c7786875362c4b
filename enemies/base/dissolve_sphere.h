// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class MeshRenderer;
}

namespace enemies {

/// A dying body's dissolve: starts disabled; once enabled it restarts from whole, shows its
/// flakes and raises "_DissolveAmount" on every mesh under `body` by 0.25 a second (gone after
/// 4 s).
class DissolveSphere : public engine::Component {
  public:
    static constexpr float kRate = 0.25f;  ///< amount per second

    engine::WeakRef<engine::Object> body;    ///< the model whose meshes dissolve
    engine::WeakRef<engine::Object> flakes;  ///< the particle object shown while dissolving; may be absent
    float amount = 0.0f;                     ///< 0 whole … 1 gone

    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    void write();
    std::vector<engine::WeakRef<engine::MeshRenderer>> meshes_;
};

}  // namespace enemies

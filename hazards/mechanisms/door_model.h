// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace hazards {

/// The exit: a mossy stone arch around a warm glowing doorway with light motes drifting up,
/// a gold star over the keystone. "Model" under `parent`, standing on y = 0.
class DoorModel {
  public:
    static constexpr float kOpeningWidth = 1.0f;
    static constexpr float kOpeningHeight = 1.8f;

    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
};

}  // namespace hazards

// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// A gold coin about 0.5 across standing upright (its face towards the camera) with a raised
/// rim and a star on each face, slightly glowing; "Model" under `parent`, centred.
class CoinModel {
  public:
    static engine::Object& build(engine::Scene& scene, engine::Object& parent);
};

}  // namespace gameplay

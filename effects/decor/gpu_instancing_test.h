// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"

namespace effects {

/// A rendering check: fills a sphere around the world origin with `instances` copies of a
/// template, each with its own random colour through a per-object property, as children of
/// this object. Equal copies draw as one instanced batch.
class GPUInstancingTest : public engine::Component {
  public:
    std::string prefab;  ///< TemplateRegistry path of the copied template
    int instances = 5000;
    float radius = 50.0f;

    void onStart() override;
};

}  // namespace effects

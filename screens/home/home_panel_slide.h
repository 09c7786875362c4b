// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
}

namespace screens {

/// The home panel's "InAnim" switch: while it is false the panel's groups slide off the screen
/// edges (for the skin shop), and they slide back when it turns true again.
class HomePanelSlide : public engine::Component {
  public:
    struct Group {
        engine::WeakRef<engine::Object> object;
        glm::vec2 away{0.0f};  ///< offset while slid away, canvas units
    };
    std::vector<Group> groups;
    float seconds = 0.3f;

    bool InAnim() const { return inAnim_; }
    void SetInAnim(bool in);

    void onCreate() override;

  private:
    std::vector<glm::vec2> rest_;
    bool inAnim_ = true;
};

}  // namespace screens

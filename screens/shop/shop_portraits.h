// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Camera;
class Object;
class RenderTexture;
}  // namespace engine

namespace screens {

/// Draws the shop's pictures of every skin and spirit from their real models, once: a small
/// studio far below the home scene builds one model a frame, a camera framed on its bounds draws
/// it into the entry's texture, and the model goes again. The textures are kept for the rest of
/// the run under the entries' picture names, so a later visit draws nothing. Runs without a
/// renderer draw nothing (the entries keep their plain shape).
class ShopPortraits : public engine::Component {
  public:
    static constexpr int kSize = 256;  ///< pixels, square
    /// Where the studio stands: far out of the home camera's view.
    static constexpr float kStudioY = -400.0f;

    /// Portraits still to draw.
    int pending() const { return static_cast<int>(jobs_.size() - next_); }

    void onStart() override;
    void onLateUpdate(float dt) override;

  private:
    struct Job {
        bool spirit = false;
        int id = 0;
        std::string name;
        std::string templatePath;  ///< the spirit's model template (empty: the built-in wisp)
    };
    void buildModel(const Job& job);
    void frameCamera();
    void finish();

    std::vector<Job> jobs_;
    std::size_t next_ = 0;
    engine::WeakRef<engine::Object> studio_, model_;
    engine::WeakRef<engine::Camera> camera_;
};

}  // namespace screens

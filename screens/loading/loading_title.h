// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace services {
class LoadSceneSpl;
}

namespace screens {

/// The loading screen's title, one text per letter: the letters pop in one after another, then
/// ride a slow wave with a shimmer running across them. The tagline under it fades in and is
/// gone before the progress bar starts; then the title glides to the top of the screen and
/// shrinks, making room for the stage below.
class LoadingTitle : public engine::Component {
  public:
    static constexpr float kFirstLetter = 0.15f;  ///< seconds until the first letter appears
    static constexpr float kLetterGap = 0.06f;    ///< seconds between letters
    static constexpr float kPop = 0.45f;          ///< seconds a letter takes to land
    static constexpr float kGlide = 0.8f;         ///< seconds of the glide to the top
    static constexpr float kTopScale = 0.62f;

    engine::WeakRef<services::LoadSceneSpl> screen;  ///< its running bar starts the glide
    engine::WeakRef<engine::Text> tagline;
    float centreY = 70.0f;  ///< the title's height over the screen's middle, canvas units
    float topY = 395.0f;    ///< and after the glide

    /// Builds the title object "title" (a child per letter, "letter0" …) under `parent`.
    static LoadingTitle& build(engine::Scene& scene, engine::Object& parent, const std::string& text,
                               float fontSize);

    void onUpdate(float dt) override;

  private:
    struct Letter {
        engine::WeakRef<engine::Text> text;
        engine::WeakRef<engine::RectTransform> rect;
        float x = 0.0f;
    };
    std::vector<Letter> letters_;
    float time_ = 0.0f, barStart_ = -1.0f;
};

}  // namespace screens

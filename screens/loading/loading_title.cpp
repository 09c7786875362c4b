// SPDX-License-Identifier: MIT
#include "screens/loading/loading_title.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/font_library.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/boot/load_scene_spl.h"

namespace screens {

namespace {

// Builds the title as separate letter objects and animates them by time. build() measures the
// word, places a child per letter and records each one's resting x in letters_; onUpdate
// recomputes position, scale and colour from time_ on each frame, so nothing adds up from frame to
// frame. The letters move inside the root object, while the final glide moves and scales the root
// itself, so the two combine. The caller sets screen and tagline after build(); without a screen
// the title never glides.
const glm::vec4 kCyan{0.55f, 0.9f, 1.0f, 1.0f};
const glm::vec4 kLilac{0.84f, 0.7f, 1.0f, 1.0f};
const glm::vec4 kInk{0.1f, 0.16f, 0.42f, 1.0f};

float titlePart(float t, float start, float length) {
    return std::clamp((t - start) / length, 0.0f, 1.0f);
}

}  // namespace

LoadingTitle& LoadingTitle::build(engine::Scene& scene, engine::Object& parent, const std::string& text,
                                  float fontSize) {
    engine::Object& root = scene.createObject("title", &parent);
    root.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {1600, fontSize * 1.5f});
    auto& title = root.addComponent<LoadingTitle>();
    auto& fonts = engine::FontLibrary::instance();
    const float total = fonts.measure(engine::FontFace::Comfortaa, text, fontSize);
    int n = 0;
    // decodeUtf8 moves i past one character, which is the loop's only step, so a letter of several
    // bytes stays whole.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        engine::FontLibrary::decodeUtf8(text, i);
        const std::string letter = text.substr(start, i - start);
        // A space gets no object and no number, but its width still counts in the text measured
        // before the next letter.
        if (letter == " ") continue;
        // Placed by the width of everything before it, so kerning stays as in the whole word.
        const float before =
            fonts.measure(engine::FontFace::Comfortaa, std::string_view(text).substr(0, start), fontSize);
        const float advance = fonts.measure(engine::FontFace::Comfortaa, letter, fontSize);
        engine::Object& o = scene.createObject("letter" + std::to_string(n++), &root);
        auto& rt = o.addComponent<engine::RectTransform>();
        // The letter's centre, measured from the middle of the word: with a total of 400, 100
        // before it and an advance of 60, x = 100 + 30 − 200 = −70.
        const float x = before + advance * 0.5f - total * 0.5f;
        rt.place({0.5f, 0.5f}, {x, 0}, {advance + 40.0f, fontSize * 1.4f});
        auto& t = o.addComponent<engine::Text>();
        t.text = letter;
        t.fontSize = fontSize;
        t.bold = true;
        t.outline = 6.0f;
        t.outlineColor = kInk;
        t.shadow = true;
        // Transparent and at scale 0, so no letter shows before its turn in onUpdate.
        t.setColor({kCyan.r, kCyan.g, kCyan.b, 0.0f});
        o.transform().setLocalScale(glm::vec3(0.0f));
        title.letters_.push_back({&t, &rt, x});
    }
    return title;
}

void LoadingTitle::onUpdate(float dt) {
    time_ += dt;
    if (barStart_ < 0.0f)
        if (services::LoadSceneSpl* s = screen.get(); s && s->isSlider) barStart_ = time_;

    const float count = static_cast<float>(letters_.size());
    // A brighter band sweeps across the letters every few seconds.
    const float sweep = std::fmod(time_ * 7.0f, count + 8.0f) - 4.0f;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        engine::Text* t = letters_[i].text.get();
        engine::RectTransform* rt = letters_[i].rect.get();
        if (!t || !rt) continue;
        const float k = static_cast<float>(i);
        // Letter 5 starts at 0.15 + 5 × 0.06 = 0.45 s and lands at 0.9 s.
        const float p = titlePart(time_, kFirstLetter + kLetterGap * k, kPop);
        // Multiplied by p, the wave grows as the letter lands, with no jump at the end of the drop
        // from 90 units above.
        const float wave = 12.0f * std::sin(time_ * 3.4f - k * 0.55f) * p;
        rt->anchoredPosition = {letters_[i].x,
                                (1.0f - engine::applyEase(engine::Ease::OutCubic, p)) * 90.0f + wave};
        t->transform().setLocalScale(glm::vec3(std::max(0.0f, engine::applyEase(engine::Ease::OutBack, p))));
        const float d = k - sweep;
        // The glow is strongest, 0.55, at the band's centre and falls to about 0.14 two letters
        // away.
        const float shine = 0.55f * std::exp(-d * d * 0.35f);
        // The first letter is cyan and the last lilac; the test avoids dividing by zero for a
        // single letter.
        glm::vec4 c = glm::mix(kCyan, kLilac, count > 1.0f ? k / (count - 1.0f) : 0.0f);
        c = glm::mix(c, glm::vec4(1.0f), shine);
        // Fully opaque after a third of the pop, 0.15 s, so the overshoot in scale is seen
        // clearly.
        c.a = std::min(1.0f, p * 3.0f);
        t->setColor(c);
    }

    if (engine::Text* tag = tagline.get()) {
        // In while the letters land, out just before the bar replaces it.
        const float in = titlePart(time_, 0.45f, 0.35f);
        // The fade takes 0.25 s and begins 0.3 s before kLogoSeconds, so it ends 0.05 s ahead of
        // it.
        const float out =
            titlePart(time_, static_cast<float>(services::LoadSceneSpl::kLogoSeconds) - 0.3f, 0.25f);
        glm::vec4 c = tag->color();
        c.a = in * (1.0f - out);
        tag->setColor(c);
    }

    if (auto* rt = object().getComponent<engine::RectTransform>()) {
        const float g = barStart_ < 0.0f ? 0.0f
                                         : engine::applyEase(engine::Ease::InOutCubic,
                                                             titlePart(time_, barStart_, kGlide));
        // Halfway through the glide, with the default heights, y is 232.5 and the scale 0.81.
        rt->anchoredPosition = {0.0f, centreY + (topY - centreY) * g};
        transform().setLocalScale(glm::vec3(1.0f + (kTopScale - 1.0f) * g));
    }
}

}  // namespace screens

// SPDX-License-Identifier: MIT
#include "adapters/ads/ad_video_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace adapters {

namespace {

// Draws the pretend rewarded video from plain UI images and text, and poses it purely from the
// elapsed time. build creates the whole tree once and keeps weak references to the parts that
// change; setProgress looks them up on each call and skips those that are gone. Nothing
// accumulates between calls, so the same elapsed and total give the same picture, however frames
// were spaced. The close button only runs the callback given to build: removing the tree is left
// to the caller.
constexpr int kBands = 12;
constexpr float kSpiritSize = 220.0f;
// Resting height of the spirit's centre, measured from the middle of the screen. Its lower edge,
// where the shadow lies, is half a spirit size below: -180 - 110 = -290.
constexpr float kFloorY = -180.0f;
constexpr float kBounceHeight = 260.0f;
constexpr double kBouncePeriod = 1.2;  // seconds per hop
constexpr char32_t kCloseIcon = 0xE5CD;

glm::vec4 mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

engine::Object& child(engine::Scene& scene, engine::Object& parent, const char* name) {
    return scene.createObject(name, &parent);
}

}  // namespace

// The spirit, glow, shadow and eyes each get a RectTransform or a parent scale here that
// setProgress later changes without a null check on the component, so keep the RectTransform on
// any part it moves. The caller should follow with a setProgress call that carries the real video
// length.
AdVideoOverlay& AdVideoOverlay::build(engine::Scene& scene, std::function<void()> onClose) {
    engine::BuildScope scope(scene.engine());
    engine::Object& root = scene.createObject(kObjectName);
    root.addComponent<engine::Canvas>().sortOrder = kSortOrder;
    root.addComponent<engine::RectTransform>().stretch();
    auto& overlay = root.addComponent<AdVideoOverlay>();

    // A dusk gradient from deep violet at the top to warm teal at the bottom, in bands. The
    // bottom band blocks pointers for the whole screen.
    engine::Object& sky = child(scene, root, "adBackground");
    sky.addComponent<engine::RectTransform>().stretch();
    auto& base = sky.addComponent<engine::Image>();
    // The same colour as band 0, so a gap at the lower edge would not show. This image keeps its
    // raycastTarget setting while the decorations below clear theirs, which leaves it as the
    // surface that takes the pointer.
    base.setColor({0.10f, 0.42f, 0.46f, 1.0f});
    for (int i = 0; i < kBands; ++i) {
        engine::Object& band = child(scene, sky, "adBand");
        auto& rt = band.addComponent<engine::RectTransform>();
        // Anchors are fractions of the parent, so the bands fit any screen size: band 0 covers 0
        // to 1/12 of the height and band 11 covers 11/12 to 1.
        rt.anchorMin = {0.0f, static_cast<float>(i) / kBands};
        rt.anchorMax = {1.0f, static_cast<float>(i + 1) / kBands};
        rt.sizeDelta = {0.0f, 1.0f};  // a hair of overlap hides the seams
        auto& img = band.addComponent<engine::Image>();
        // Dividing by kBands - 1 lets the last band reach the full violet: i = 0 gives t = 0 and i
        // = 11 gives t = 1.
        img.setColor(mix({0.10f, 0.42f, 0.46f, 1.0f}, {0.22f, 0.10f, 0.38f, 1.0f},
                         static_cast<float>(i) / (kBands - 1)));
        img.raycastTarget = false;
    }

    engine::Object& shadow = child(scene, root, "adSpiritShadow");
    shadow.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0.0f, kFloorY - kSpiritSize * 0.5f},
                                                       {kSpiritSize, 40.0f});
    auto& sh = shadow.addComponent<engine::Image>();
    sh.setColor({0.0f, 0.0f, 0.0f, 0.35f});
    sh.cornerRadius = 20.0f;
    sh.raycastTarget = false;

    engine::Object& glow = child(scene, root, "adSpiritGlow");
    glow.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0.0f, kFloorY},
                                                     glm::vec2(kSpiritSize * 1.6f));
    auto& gl = glow.addComponent<engine::Image>();
    gl.setColor({0.70f, 0.95f, 1.0f, 0.30f});
    // Half of the glow's side (1.6 / 2 = 0.8 of the spirit size), which makes the square a circle.
    // Change both factors together.
    gl.cornerRadius = kSpiritSize * 0.8f;
    gl.raycastTarget = false;

    engine::Object& spirit = child(scene, root, "adSpirit");
    spirit.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0.0f, kFloorY}, glm::vec2(kSpiritSize));
    auto& body = spirit.addComponent<engine::Image>();
    body.setColor({0.80f, 0.97f, 1.0f, 1.0f});
    body.cornerRadius = kSpiritSize * 0.5f;
    body.raycastTarget = false;
    // The eyes hang under the spirit, so they follow its hops and squashing. Their own group lets
    // a blink scale both eyes with one call.
    engine::Object& eyes = child(scene, spirit, "adSpiritEyes");
    eyes.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0.0f, 20.0f}, {110.0f, 40.0f});
    for (float x : {-35.0f, 35.0f}) {
        engine::Object& eye = child(scene, eyes, "adSpiritEye");
        eye.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {x, 0.0f}, {26.0f, 40.0f});
        auto& e = eye.addComponent<engine::Image>();
        e.setColor({0.12f, 0.10f, 0.25f, 1.0f});
        e.cornerRadius = 13.0f;
        e.raycastTarget = false;
    }

    engine::Object& title = child(scene, root, "adTitle");
    title.addComponent<engine::RectTransform>().place({0.5f, 1.0f}, {0.0f, -140.0f}, {1200.0f, 90.0f});
    auto& tt = title.addComponent<engine::Text>();
    tt.text = "Watch to the end to earn your reward";
    tt.fontSize = 54.0f;
    tt.setColor({1.0f, 1.0f, 1.0f, 0.92f});
    tt.shadow = true;

    engine::Object& count = child(scene, root, kCountdownName);
    count.addComponent<engine::RectTransform>().place({0.0f, 1.0f}, {110.0f, -100.0f}, {140.0f, 110.0f});
    auto& badge = count.addComponent<engine::Image>();
    badge.setColor({0.0f, 0.0f, 0.0f, 0.45f});
    badge.cornerRadius = 55.0f;
    badge.raycastTarget = false;
    engine::Object& countText = child(scene, count, "adCountdownText");
    countText.addComponent<engine::RectTransform>().stretch();
    auto& ct = countText.addComponent<engine::Text>();
    ct.fontSize = 64.0f;
    ct.bold = true;

    engine::Object& close = child(scene, root, kCloseButtonName);
    close.addComponent<engine::RectTransform>().place({1.0f, 1.0f}, {-100.0f, -100.0f}, {120.0f, 120.0f});
    auto& ci = close.addComponent<engine::Image>();
    ci.setColor({0.0f, 0.0f, 0.0f, 0.55f});
    ci.cornerRadius = 60.0f;
    ci.icon = kCloseIcon;
    ci.iconColor = {1.0f, 1.0f, 1.0f, 1.0f};
    close.addComponent<engine::Button>().addClick(std::move(onClose));

    overlay.spirit_ = spirit;
    overlay.glow_ = glow;
    overlay.shadow_ = shadow;
    overlay.eyes_ = eyes;
    overlay.countdown_ = ct;
    // Gives the parts a valid first pose, on the floor at time zero. With a total of 1.0 the
    // countdown reads "1" until the caller passes the true length.
    overlay.setProgress(0.0, 1.0);
    return overlay;
}

// Safe to call with elapsed beyond total: the countdown stops at 0 while the animation goes on
// looping.
void AdVideoOverlay::setProgress(double elapsed, double total) {
    if (engine::Text* t = countdown_.get()) {
        double left = std::max(0.0, total - elapsed);
        // Rounding up keeps "15" on screen through the first second, and 14.5 left still reads
        // "15". The tiny subtraction stops floating-point noise from doing the same to a whole
        // number: 14.0000000001 left reads "14".
        t->text = std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
    }
    // A hop is a parabola; the spirit squashes as it lands and stretches as it leaves.
    double phase = std::fmod(elapsed, kBouncePeriod) / kBouncePeriod;
    // 4p(1 - p) is 0 at both ends of a hop and 1 in its middle. At 0.3 s the phase is 0.25, so the
    // height is 0.75 * 260 = 195; at 0.6 s it is the full 260.
    float height = static_cast<float>(4.0 * phase * (1.0 - phase)) * kBounceHeight;
    // Only the lowest 30 units of a hop deform the body. At height 0 squash is 0.82, at 15 it is
    // 0.91, and from 30 upwards it is 1, so there is no jump where the effect ends.
    float squash = height < 30.0f ? 1.0f - (30.0f - height) / 30.0f * 0.18f : 1.0f;
    float sway = static_cast<float>(std::sin(elapsed * 1.7)) * 180.0f;
    if (engine::Object* s = spirit_.get()) {
        auto* rt = s->getComponent<engine::RectTransform>();
        rt->anchoredPosition = {sway, kFloorY + height};
        // The width gains what the height loses, for example 1.18 by 0.82 on the floor, so the
        // body looks as if it keeps its volume.
        s->transform().setLocalScale({2.0f - squash, squash, 1.0f});
    }
    if (engine::Object* g = glow_.get()) {
        g->getComponent<engine::RectTransform>()->anchoredPosition = {sway, kFloorY + height};
        float pulse = 1.0f + 0.08f * static_cast<float>(std::sin(elapsed * 6.0));
        g->transform().setLocalScale({pulse, pulse, 1.0f});
    }
    if (engine::Object* sh = shadow_.get()) {
        // The shadow shares the sway but not the height, which is what makes the spirit appear to
        // leave the ground.
        sh->getComponent<engine::RectTransform>()->anchoredPosition = {sway, kFloorY - kSpiritSize * 0.5f};
        // Full size when the spirit is on the floor, half size at the top of the hop.
        float k = 1.0f - 0.5f * height / kBounceHeight;
        sh->transform().setLocalScale({k, k, 1.0f});
    }
    if (engine::Object* e = eyes_.get()) {
        // The eyes close for the last 0.15 s of every 3 s, starting just after 2.85 s.
        bool blink = std::fmod(elapsed, 3.0) > 2.85;
        e->transform().setLocalScale({1.0f, blink ? 0.15f : 1.0f, 1.0f});
    }
}

const std::string& AdVideoOverlay::countdownText() const {
    // Gives the returned reference something lasting to point at once the text component is gone.
    static const std::string none;
    engine::Text* t = countdown_.get();
    return t ? t->text : none;
}

}  // namespace adapters

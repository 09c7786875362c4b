// SPDX-License-Identifier: MIT
#include "gameplay/controls/controls_canvas.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/controls/button_controller.h"
#include "gameplay/controls/button_picture.h"
#include "gameplay/controls/control_keys.h"
#include "gameplay/controls/controls_auto_hide.h"

namespace gameplay {

namespace {

// Icon-font glyphs.
constexpr char32_t kGlyphLeft = 0xE5CB;
constexpr char32_t kGlyphRight = 0xE5CC;
constexpr char32_t kGlyphJump = 0xE5D8;
constexpr char32_t kGlyphShoot = 0xE3E4;
constexpr char32_t kGlyphHand = 0xE925;
constexpr char32_t kGlyphPointer = 0xE913;

// Both colours have alpha 1, so the alpha seen is the tint's own: 50/255, about 0.2, when released
// and 150/255, about 0.59, when pressed.
const glm::vec4 kDisc{0.08f, 0.11f, 0.24f, 1.0f};
const glm::vec4 kGlyph{1.0f, 0.98f, 0.92f, 1.0f};

// Plain pointers that carry one button's parts from roundButton to buildControls, which copies
// them into the controller's weak references; they are not kept after the build.
struct Pictures {
    engine::Object* button;
    engine::Image* icon;
    engine::Image* companion;
};

/// A round button: the control on `name`, the disc (the icon that pulses) and the glyph on it.
Pictures roundButton(engine::Scene& s, engine::Object& parent, const char* name, const char* iconName,
                     glm::vec2 anchor, glm::vec2 at, float size, char32_t glyph) {
    engine::Object& b = s.createObject(name, &parent);
    b.addComponent<engine::RectTransform>().place(anchor, at, glm::vec2(size));
    auto& button = b.addComponent<engine::Button>();
    button.pressedTint = button.normalTint;  // the controller paints the pressed look itself

    // The disc takes the pointer (a picture is never fully transparent) and pulses.
    engine::Object& disc = s.createObject(iconName, &b);
    disc.addComponent<engine::RectTransform>().stretch();
    auto& discImg = disc.addComponent<engine::Image>();
    discImg.cornerRadius = size;  // kept round while it pulses larger
    auto& discPic = disc.addComponent<ButtonPicture>();
    discPic.shape = kDisc;
    // The disc gets a zero glyph colour and the mark below a zero shape colour. Zero stays zero
    // under any tint, so the controller can paint both images with the same tint and each shows
    // only its own half.
    discPic.glyph = glm::vec4(0.0f);
    button.targetGraphic = &discImg;

    // The mark hangs below the disc, not the button, so it scales along when the disc pulses. The
    // added "1" gives names such as iconLeft1, matching the controller's fields.
    engine::Object& mark = s.createObject(std::string(iconName) + "1", &disc);
    mark.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, glm::vec2(size * 0.62f));
    auto& markImg = mark.addComponent<engine::Image>();
    markImg.icon = glyph;
    markImg.raycastTarget = false;
    auto& markPic = mark.addComponent<ButtonPicture>();
    markPic.shape = glm::vec4(0.0f);
    markPic.glyph = kGlyph;

    // Painting comes after shape and glyph are set, because Paint multiplies them at the moment of
    // the call; colours changed later show only at the next paint.
    ButtonPicture::Paint(&discImg, ButtonController::kReleased);
    ButtonPicture::Paint(&markImg, ButtonController::kReleased);
    return {&b, &discImg, &markImg};
}

// Binds one button's press and release to a pair of controller methods. The object must carry a
// Button, which is used unchecked. The callbacks hold the controller weakly, so once it is gone
// they do nothing.
void wire(engine::Object& b, ButtonController& c, void (ButtonController::*down)(),
          void (ButtonController::*up)()) {
    auto* button = b.getComponent<engine::Button>();
    engine::WeakRef<ButtonController> ref(c);
    button->addPress([ref, down] {
        if (ButtonController* bc = ref.get()) (bc->*down)();
    });
    button->addRelease([ref, up] {
        if (ButtonController* bc = ref.get()) (bc->*up)();
    });
}

/// Bobs the tutorial's hand pointer towards the shoot button while it shows.
class PointerBob : public engine::Component {
  public:
    void onEnable() override {
        auto* tweens = engine::TweenManager::current();
        if (!tweens) return;
        // The pointer may be shown again halfway through an earlier bob. Ending the old tween and
        // resetting the scale to 1 makes each showing swing between 1 and 0.85; otherwise the
        // leftover scale would become the new starting point.
        tweens->killAll(object());
        object().transform().setLocalScale(glm::vec3(1.0f));
        tweens->scale(object(), glm::vec3(0.85f), 0.45f)
            .loops(-1, engine::LoopType::Yoyo)
            .ease(engine::Ease::InOutSine);
    }
};

}  // namespace

engine::Object& buildControls(engine::Scene& scene) {
    engine::Object& root = scene.createObject("ControlsCanvas");
    root.addComponent<engine::Canvas>().sortOrder = -10;  // under the HUD and its popups
    root.addComponent<engine::RectTransform>().stretch();
    // The buttons sit on a child of their own so that ControlsAutoHide, on the root, can switch
    // them off and still be updated to switch them on again.
    engine::Object& panel = scene.createObject("ButtonsPanel", &root);
    panel.addComponent<engine::RectTransform>().stretch();

    auto& c = root.addComponent<ButtonController>();
    const glm::vec2 bottomLeft{0.0f, 0.0f}, bottomRight{1.0f, 0.0f};
    // Left and right are both 170 wide with anchors 210 apart, which leaves a gap of 40 between
    // them.
    Pictures left =
        roundButton(scene, panel, "leftButton", "iconLeft", bottomLeft, {150, 150}, 170, kGlyphLeft);
    Pictures right =
        roundButton(scene, panel, "rightButton", "iconRight", bottomLeft, {360, 150}, 170, kGlyphRight);
    Pictures jump =
        roundButton(scene, panel, "jumpButton", "iconJump", bottomRight, {-165, 165}, 200, kGlyphJump);
    Pictures shoot =
        roundButton(scene, panel, "shootButton", "iconShoot", bottomRight, {-395, 135}, 165, kGlyphShoot);
    Pictures hand =
        roundButton(scene, panel, "handButton", "iconHand", bottomRight, {-200, 395}, 145, kGlyphHand);
    c.iconLeft = left.icon, c.iconLeft1 = left.companion;
    c.iconRight = right.icon, c.iconRight1 = right.companion;
    c.iconJump = jump.icon, c.iconJump1 = jump.companion;
    c.iconShoot = shoot.icon, c.iconShoot1 = shoot.companion;
    c.iconHand = hand.icon, c.iconHand1 = hand.companion;
    c.shootButton = shoot.button;
    c.handButton = hand.button;
    wire(*left.button, c, &ButtonController::LeftButtonDown, &ButtonController::LeftButtonUp);
    wire(*right.button, c, &ButtonController::RightButtonDown, &ButtonController::RightButtonUp);
    wire(*jump.button, c, &ButtonController::JumpButtonDown, &ButtonController::JumpButtonUp);
    wire(*shoot.button, c, &ButtonController::ShootButtonDown, &ButtonController::ShootButtonUp);
    wire(*hand.button, c, &ButtonController::HandButtonDown, &ButtonController::HandButtonUp);

    // The pointer sits at the shoot button's lower left, its finger on the button's edge.
    engine::Object& pointer = scene.createObject("handtutorial", shoot.button);
    pointer.addComponent<engine::RectTransform>().place({0.0f, 0.5f}, {35, -45}, {130, 130}, {1.0f, 0.5f});
    auto& pointerImg = pointer.addComponent<engine::Image>();
    // Only the glyph of the pointer shows: the shape is fully transparent and the icon colour is
    // set directly, without a ButtonPicture. It overlaps the shoot button, so it must not be a
    // raycast target or it would take presses meant for the button.
    pointerImg.setColor({1, 1, 1, 0});
    pointerImg.icon = kGlyphPointer;
    pointerImg.iconColor = {1.0f, 0.93f, 0.55f, 1.0f};
    pointerImg.raycastTarget = false;
    pointer.addComponent<PointerBob>();
    // Hidden until the shoot highlight needs it; activating it runs PointerBob::onEnable, which
    // starts the bob afresh.
    pointer.setActive(false);
    c.handtutorial = &pointer;

    root.addComponent<ControlKeys>().controller = &c;
    root.addComponent<ControlsAutoHide>().panel = &panel;
    return root;
}

}  // namespace gameplay

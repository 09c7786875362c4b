// SPDX-License-Identifier: MIT
#include "engine/ui_render/canvas_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui_render/ui_sprites.h"

using namespace engine;

namespace {

TEST(CanvasRendererTest, DrawsShapesTextsSpritesLooksAndTheFocusFrameInDrawingOrder) {
    Engine e;
    e.time().setDeterministic(true);
    e.addSystem<Input>();
    auto& ui = e.addSystem<UiEventSystem>();
    addRenderSystems(e);
    auto& renderer = e.addSystem<CanvasRenderer>();
    e.system<RenderWorld>()->setScreenSize({1920, 1080});
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    Scene& s = e.scenes().active();
    Object& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>().stretch();
    Object& panel = s.createObject("panel", &canvas);
    panel.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {800, 400});
    panel.addComponent<Image>().cornerRadius = 40.0f;
    Object& label = s.createObject("label", &panel);
    label.addComponent<RectTransform>().stretch();
    label.addComponent<Text>().text = "Hello";
    Object& pic = s.createObject("pic", &panel);
    pic.addComponent<RectTransform>().place({0.0f, 0.0f}, {100, 100}, {128, 128});
    UiSprites::instance().add("TestPicture", std::make_shared<Texture>(4, 4));
    pic.addComponent<Image>().sprite = "TestPicture";
    Object& off = s.createObject("button", &panel);
    off.addComponent<RectTransform>().place({1.0f, 0.0f}, {-100, 100}, {150, 80});
    off.addComponent<Image>();
    auto& b = off.addComponent<Button>();
    b.interactable = false;
    Object& hidden = s.createObject("hidden", &panel);
    hidden.addComponent<RectTransform>();
    hidden.addComponent<Image>();
    hidden.setActive(false);

    e.frame();  // the list is emptied at the end of a frame: draw once more and look at it
    renderer.step(EngineSystem::Phase::Visibility, e);
    auto items = e.system<RenderWorld>()->ui().items();
    ASSERT_EQ(items.size(), 4u);  // panel, label, picture, button; the inactive one draws nothing
    EXPECT_EQ(items[0].type, UiDrawList::Item::Type::RoundedRect);
    EXPECT_FLOAT_EQ(items[0].rect.x, 960 - 400);
    EXPECT_FLOAT_EQ(items[0].rect.y, 540 - 200);  // y down from the top of the screen
    EXPECT_EQ(items[1].type, UiDrawList::Item::Type::Text);
    EXPECT_EQ(items[1].text, "Hello");
    EXPECT_NE(items[2].texture, nullptr);
    EXPECT_LT(items[3].color.a, 1.0f);  // the disabled look
    EXPECT_EQ(renderer.itemCount(), 4);

    b.interactable = true;
    ui.setFocus(&b);
    e.frame();
    renderer.step(EngineSystem::Phase::Visibility, e);
    items = e.system<RenderWorld>()->ui().items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_GT(items[4].outlineWidth, 0.0f);  // the focus frame around the button
    UiSprites::instance().remove("TestPicture");
}

TEST(CanvasRendererTest, ChildrenTurnWithTheirParentAboutItsCentre) {
    Engine e;
    e.time().setDeterministic(true);
    addRenderSystems(e);
    auto& renderer = e.addSystem<CanvasRenderer>();
    e.system<RenderWorld>()->setScreenSize({1920, 1080});
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    Scene& s = e.scenes().active();
    Object& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>().stretch();
    // A wheel a quarter turn clockwise on screen (z rotation is counter-clockwise, y up).
    Object& wheel = s.createObject("wheel", &canvas);
    wheel.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 0}, {400, 400});
    wheel.addComponent<Image>();
    wheel.transform().setLocalEulerAngles({0, 0, -90});
    // A slot above the centre, itself turned a further eighth; a caption in the slot.
    Object& slot = s.createObject("slot", &wheel);
    slot.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 150}, {60, 40});
    slot.addComponent<Image>();
    slot.transform().setLocalEulerAngles({0, 0, -45});
    Object& caption = s.createObject("caption", &slot);
    caption.addComponent<RectTransform>().place({0.5f, 0.5f}, {0, 20}, {60, 40});
    caption.addComponent<Text>().text = "7";

    e.frame();
    renderer.step(EngineSystem::Phase::Visibility, e);
    auto items = e.system<RenderWorld>()->ui().items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(items[0].rotation, 90.0f, 1e-3f);
    // The slot's centre went from above the wheel's centre to its right.
    EXPECT_NEAR(items[1].rect.x + items[1].rect.z * 0.5f, 960 + 150, 1e-2f);
    EXPECT_NEAR(items[1].rect.y + items[1].rect.w * 0.5f, 540, 1e-2f);
    EXPECT_NEAR(items[1].rotation, 135.0f, 1e-3f);
    // The caption 20 above the slot's centre, turned 135°: down and to the right of it.
    const float d = 20.0f * 0.70710678f;
    EXPECT_NEAR(items[2].pivot.x, 960 + 150 + d, 1e-2f);
    EXPECT_NEAR(items[2].pivot.y, 540 + d, 1e-2f);
    EXPECT_NEAR(items[2].rotation, 135.0f, 1e-3f);
}

}  // namespace

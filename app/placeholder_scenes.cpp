// SPDX-License-Identifier: MIT
// Scenes whose real content comes with later work. Each loads, names where it is, and leads back
// home; developer scenes stay out of a player's reach.
#include "app/placeholder_scenes.h"

#include <string>

#include "app/scene_builders.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/boot/load_scene_manager.h"

namespace app {

// Builds one canvas whose root fills the screen, with everything else hanging below it. Heading,
// note and button share the same centre anchor and differ in their vertical offsets of 180, 40 and
// -140, so moving one does not shift the others.
void buildNotice(engine::Scene& scene, const char* rootName, const std::string& title) {
    engine::Object& root = scene.createObject(rootName);
    root.addComponent<engine::Canvas>();
    root.addComponent<engine::RectTransform>().stretch();
    engine::Object& back = scene.createObject("background", &root);
    back.addComponent<engine::RectTransform>().stretch();
    back.addComponent<engine::Image>().setColor({0.12f, 0.2f, 0.36f, 1.0f});

    engine::Object& heading = scene.createObject("titleText", &root);
    heading.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 180}, {1600, 160});
    auto& t = heading.addComponent<engine::Text>();
    t.text = title;
    t.fontSize = 110.0f;
    t.bold = true;
    t.outline = 5.0f;
    t.outlineColor = {0.1f, 0.1f, 0.3f, 1.0f};
    t.setColor({1.0f, 0.96f, 0.85f, 1.0f});

    engine::Object& note = scene.createObject("noteText", &root);
    note.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 40}, {1500, 100});
    auto& n = note.addComponent<engine::Text>();
    n.text = "This part of the adventure is still being built.";
    n.fontSize = 52.0f;

    engine::Object& button = scene.createObject("homeButton", &root);
    button.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, -140}, {620, 130});
    auto& img = button.addComponent<engine::Image>();
    img.setColor({0.3f, 0.75f, 0.3f, 1.0f});
    // Half the button's height of 130, which makes its short ends full half circles. It has to
    // change along with that height.
    img.cornerRadius = 65.0f;
    button.addComponent<engine::Button>().addClick([] {
        // The loader is looked up at the click, not when the screen is built, so the callback
        // holds no pointer that could go stale. With no loader the click does nothing.
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadHome();
    });
    engine::Object& label = scene.createObject("label", &button);
    // As a child of the button, the label fills the button's own rectangle and follows it if it is
    // moved or resized.
    label.addComponent<engine::RectTransform>().stretch();
    auto& l = label.addComponent<engine::Text>();
    l.text = "Back home";
    l.fontSize = 56.0f;
    l.bold = true;
}

}  // namespace app

// SPDX-License-Identifier: MIT
#include "screens/shop/shop_portraits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/ui_render/ui_sprites.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/player/skin_model.h"
#include "screens/shop/skin_item.h"
#include "screens/shop/spirit_item.h"
#include "services/boot/data_manager.h"

namespace screens {

// Fills the shop's picture textures one model at a time. At the start it queues a job for each
// skin and spirit whose portrait name UiSprites does not know yet, and sets up a camera under a
// studio object; with nothing to queue, no studio is made. Each late update removes the last
// model, registers a texture for the next job, builds that job's model and fits the camera to it.
// The update after the last job takes the studio down, and an empty studio_ then ends the work.
void ShopPortraits::onStart() {
    auto* world = engine().system<engine::RenderWorld>();
    const auto* dm = services::DataManager::Instance();
    if (!world || !world->drawsFrames() || !dm) return;
    auto& sprites = engine::UiSprites::instance();
    for (const auto& s : dm->skinsData.skinInform)
        if (!sprites.renderTexture(SkinItem::PortraitName(s.id)))
            jobs_.push_back({false, s.id, SkinItem::PortraitName(s.id), ""});
    for (const auto& s : dm->spiritData.spiritInform)
        if (!sprites.renderTexture(SpiritItem::PortraitName(s.id)))
            jobs_.push_back({true, s.id, SpiritItem::PortraitName(s.id), s.spiritObj});
    if (jobs_.empty()) return;
    engine::Scene& scene = object().scene();
    engine::Object& studio = scene.createObject("PortraitStudio");
    studio.transform().setPosition({0.0f, kStudioY, 0.0f});
    engine::Object& camObj = scene.createObject("portraitCamera", &studio);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.clear = engine::Camera::Clear::SolidColor;
    cam.backgroundColor = {0.30f, 0.25f, 0.52f, 1.0f};
    cam.fieldOfView = 30.0f;
    cam.allowHdr = false;
    cam.depth = -10.0f;
    // Stays off until the first job gives it a texture to draw into.
    cam.setEnabled(false);
    studio_ = &studio;
    camera_ = &cam;
}

void ShopPortraits::buildModel(const Job& job) {
    engine::Scene& scene = object().scene();
    engine::Object* studio = studio_.get();
    if (!studio) return;
    engine::Object& holder = scene.createObject("portraitModel", studio);
    // Turned a little, as the home hero stands, so the face and one side show.
    holder.transform().setLocalEulerAngles({0.0f, job.spirit ? 20.0f : 30.0f, 0.0f});
    if (!job.spirit) {
        gameplay::SkinModel::buildLook(scene, holder, job.id);
    } else {
        const auto& templates = engine::TemplateRegistry::instance();
        // The built-in spirit is used when the path is empty, when no template has that name, or
        // when instantiating it fails.
        if (job.templatePath.empty() || !templates.has(job.templatePath) ||
            !templates.instantiateUnder(job.templatePath, holder))
            gameplay::SpiritModel::build(scene, holder);
    }
    model_ = &holder;
}

void ShopPortraits::frameCamera() {
    engine::Object* model = model_.get();
    engine::Camera* cam = camera_.get();
    if (!model || !cam) return;
    std::vector<engine::Renderer*> parts;
    model->getComponentsInChildren<engine::Renderer>(parts);
    engine::Bounds b;
    for (engine::Renderer* r : parts) b.encapsulate(r->worldBounds());
    const glm::vec3 centre = b.valid ? b.center() : model->transform().position();
    // The length of the half-size is the radius of a ball around the whole box, so the corners fit
    // too. The floor of 0.1 keeps the camera off a tiny model, and 1.0 serves when no renderer
    // gave bounds.
    const float radius = b.valid ? std::max(glm::length(b.extents()), 0.1f) : 1.0f;
    // With a radius of 1 and a 30 degree view, 1 / tan(15°) is about 3.73, and the 2 percent
    // margin makes it 3.81. The clip planes below then fall at about 1.81 and 6.81.
    const float distance = radius / std::tan(glm::radians(cam->fieldOfView * 0.5f)) * 1.02f;
    cam->object().transform().setPosition(centre + glm::vec3(0.0f, radius * 0.12f, distance));
    cam->object().transform().setEulerAngles({-5.0f, 0.0f, 0.0f});
    cam->nearClip = std::max(0.05f, distance - radius * 2.0f);
    cam->farClip = distance + radius * 3.0f;
}

void ShopPortraits::onLateUpdate(float) {
    if (!studio_) return;
    if (engine::Object* m = model_.get()) m->destroy();  // leaves the picture at once
    // Finishing waits one update past the last job, so the last model still gets its frame to be
    // drawn.
    if (next_ >= jobs_.size()) {
        finish();
        return;
    }
    const Job& job = jobs_[next_++];
    auto texture = std::make_shared<engine::RenderTexture>(kSize, kSize, engine::RenderTextureFormat::RGBA8);
    // Once the name is known, a later onStart does not queue this portrait again.
    engine::UiSprites::instance().add(job.name, texture);
    buildModel(job);
    frameCamera();
    if (engine::Camera* cam = camera_.get()) {
        cam->targetTexture = texture;
        cam->setEnabled(true);
    }
}

void ShopPortraits::finish() {
    if (engine::Object* s = studio_.get()) s->destroy();
    // onLateUpdate tests this first, so clearing it stops the work at once.
    studio_ = nullptr;
}

}  // namespace screens

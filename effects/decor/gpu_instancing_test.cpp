// SPDX-License-Identifier: MIT
#include "effects/decor/gpu_instancing_test.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/template_registry.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace effects {

// Once at start, spawns `instances` copies of the registered template, scatters them through a
// ball and tints each one through a property block; an unregistered template is logged and nothing
// is spawned.
void GPUInstancingTest::onStart() {
    auto& registry = engine::TemplateRegistry::instance();
    if (!registry.has(prefab)) {
        engine::Log::error("GPUInstancingTest: no template \"" + prefab + "\"");
        return;
    }
    engine::MaterialPropertyBlock properties;
    auto& rnd = engine().random();
    for (int i = 0; i < instances; ++i) {
        engine::Object* copy = registry.instantiate(prefab);
        if (!copy) return;
        glm::vec3 p;
        // Draws points in a cube and rejects those outside the unit ball, which keeps the density
        // even. (0.9, 0.9, 0.9) has squared length 2.43 and is drawn again; (0.5, 0.5, 0.5) has
        // 0.75 and is kept.
        do {
            p = {rnd.floatInclusive(-1, 1), rnd.floatInclusive(-1, 1), rnd.floatInclusive(-1, 1)};
        } while (glm::dot(p, p) > 1.0f);
        copy->transform().setPosition(p * radius);
        copy->transform().setParent(&transform(), true);
        properties.setColor(
            "_Color", {rnd.floatInclusive(0, 1), rnd.floatInclusive(0, 1), rnd.floatInclusive(0, 1), 1.0f});
        if (auto* r = copy->getComponent<engine::MeshRenderer>()) {
            r->setPropertyBlock(properties);
        } else {
            // With no renderer on the copy's root, only its direct children are tinted; renderers
            // deeper down keep their own colour.
            for (engine::Transform* child : copy->transform().children())
                if (auto* cr = child->object().getComponent<engine::MeshRenderer>())
                    cr->setPropertyBlock(properties);
        }
    }
}

}  // namespace effects

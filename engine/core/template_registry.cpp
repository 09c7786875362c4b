// SPDX-License-Identifier: MIT
#include "engine/core/template_registry.h"

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Keeps named builder functions in one process-wide map and runs them to make object trees. Both
// instantiate() and instantiateUnder() go through build(), which finds the builder, picks the
// scene and calls the builder inside a build scope on the current engine. Registering needs no
// engine, but building does: without one the result is nullptr.
TemplateRegistry& TemplateRegistry::instance() {
    static TemplateRegistry r;
    return r;
}

void TemplateRegistry::add(std::string path, Builder builder) {
    builders_[std::move(path)] = std::move(builder);
}

bool TemplateRegistry::has(std::string_view path) const {
    return builders_.find(path) != builders_.end();
}

std::vector<std::string> TemplateRegistry::paths() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : builders_) out.push_back(k);
    return out;
}

Object* TemplateRegistry::build(std::string_view path, Scene* scene, Object* parent) const {
    auto it = builders_.find(path);
    Engine* e = Engine::current();
    if (it == builders_.end() || e == nullptr) {
        Log::error("no template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    BuildScope scope(*e);
    // The parent's scene wins over the scene argument, so a child is built in the scene its parent
    // belongs to; the active scene is the fallback.
    Scene& where = parent ? parent->scene() : (scene ? *scene : e->scenes().active());
    return &it->second(where, parent);
}

Object* TemplateRegistry::instantiate(std::string_view path, const glm::vec3& position,
                                      const glm::quat& rotation, Object* parent) const {
    Engine* e = Engine::current();
    // No scope can be opened without an engine, so build() is left to log the error and return
    // nullptr.
    if (!e) return build(path, nullptr, parent);
    // One scope over building and placing: the hooks run once the clone stands where it belongs.
    BuildScope scope(*e);
    Object* root = build(path, nullptr, parent);
    if (!root) return nullptr;
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    return root;
}

Object* TemplateRegistry::instantiateUnder(std::string_view path, Object& parent) const {
    return build(path, nullptr, &parent);
}

}  // namespace engine

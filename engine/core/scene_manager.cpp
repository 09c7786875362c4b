// SPDX-License-Identifier: MIT
#include "engine/core/scene_manager.h"

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "Untitled", -1)),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
    if (active_) active_->destroyAll();
    if (persistent_) persistent_->destroyAll();
}

void SceneManager::setBuildList(std::vector<Entry> entries) {
    list_ = std::move(entries);
}
void SceneManager::addScene(std::string name, Builder build) {
    list_.push_back({std::move(name), std::move(build)});
}

int SceneManager::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    pending_ = buildIndex;
    return true;
}

bool SceneManager::load(std::string_view name) {
    int i = indexOf(name);
    if (i < 0) {
        Log::error("no scene named \"" + std::string(name) + "\" in the build list");
        return false;
    }
    return load(i);
}

void SceneManager::applyPending() {
    if (!pending_) return;
    int index = *pending_;
    pending_.reset();
    loadNow(index);
}

void SceneManager::loadNow(int buildIndex) {
    const Entry& entry = list_.at(buildIndex);
    for (EngineSystem* s : engine_.systems()) s->onSceneUnloading(*active_);
    active_->destroyAll();
#if defined(__GLIBC__)
    // The allocator keeps the pages a scene freed, scattered through the heap among what stays,
    // and a session of many levels ratchets its memory up; give them back while the screen is
    // changing anyway (a rendered loop over every scene held 15-20 MB less resident with it).
    malloc_trim(0);
#endif
    active_ = std::make_unique<Scene>(engine_, entry.name, buildIndex);
    ++loads_;
    BuildScope scope(engine_);
    if (entry.build) entry.build(*active_);
}

}  // namespace engine

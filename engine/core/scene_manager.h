// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class Engine;

/// The build list and the loaded scenes. A load is requested at any time and carried out at
/// the end of the frame: the active scene's objects are destroyed (persistent ones stay), then
/// the new scene is built by its builder inside a build scope.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    struct Entry {
        std::string name;
        Builder build;
    };

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    /// Replaces the build list; build index i is entry i.
    void setBuildList(std::vector<Entry> entries);
    void addScene(std::string name, Builder build);
    int sceneCount() const { return static_cast<int>(list_.size()); }
    /// Build index of a scene name, or -1.
    int indexOf(std::string_view name) const;
    const std::string& nameOf(int index) const { return list_.at(index).name; }

    /// Requests a load at the end of the frame. Unknown scenes are refused with an error line.
    bool load(int buildIndex);
    bool load(std::string_view name);
    bool loadPending() const { return pending_.has_value(); }
    /// Loads at once; for start-up and tests, never from inside a frame's hooks.
    void loadNow(int buildIndex);

    Scene& active() { return *active_; }
    const Scene& active() const { return *active_; }
    Scene& persistent() { return *persistent_; }
    const Scene& persistent() const { return *persistent_; }
    /// Number of scene loads carried out so far.
    int loadCount() const { return loads_; }

    /// End of frame: carries out a pending load.
    void applyPending();

  private:
    Engine& engine_;
    std::vector<Entry> list_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<int> pending_;
    int loads_ = 0;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Scene;

/// Templates by resource path ("UI/HomePanel", "UI/Popup/RevivePopup", "Enemies/Bee" …): each
/// path has a builder that makes a fresh object tree. Process-wide, filled at start-up by the
/// modules that own the templates.
class TemplateRegistry {
  public:
    /// Builds the template's root object (and its subtree) in `scene`, optionally under `parent`.
    using Builder = std::function<Object&(Scene& scene, Object* parent)>;

    static TemplateRegistry& instance();

    /// Registers (or replaces) the builder of `path`.
    void add(std::string path, Builder builder);
    bool has(std::string_view path) const;
    std::vector<std::string> paths() const;

    /// Makes a fresh copy of the template at a world position and rotation, in the active scene
    /// (or under `parent`). Hooks of the new components run after the whole tree is built.
    /// Unknown paths log an error and give nullptr.
    Object* instantiate(std::string_view path, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0), Object* parent = nullptr) const;

    /// Makes a fresh copy under `parent` keeping the template's own local placement (UI menus).
    Object* instantiateUnder(std::string_view path, Object& parent) const;

  private:
    Object* build(std::string_view path, Scene* scene, Object* parent) const;
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// Position, rotation and scale of an object relative to its parent, and the parent/child tree.
///
/// World values are computed from the chain of parents on demand. Children are plain pointers
/// kept only as bookkeeping of the tree: an object leaving the tree (destroyed or re-parented)
/// removes itself from its parent's list, so no entry outlives its object.
class Transform {
  public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    /// World scale as the product of the chain's local scales (rotation ignored, as usual for games).
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);

    /// Euler angles in degrees (x, y, z), the form level designers and tweens use.
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);

    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    Transform* parent() const { return parent_; }
    /// Re-parents this transform. With keepWorld the object keeps its place in the world.
    /// Refuses (and logs) a parent that is this object or one of its descendants.
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int i) const { return children_.at(i); }
    /// The first child (depth-first) whose object has this name, or a path "a/b/c" of names.
    Transform* find(std::string_view nameOrPath) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    /// Counts every change of local values; lets caches (physics, rendering) notice moves cheaply.
    unsigned version() const { return version_; }
    /// Changes whenever this transform or any of its parents changes (the sum of their versions).
    unsigned chainVersion() const;

  private:
    friend class Object;
    friend class Scene;
    void detachFromParent();
    void touch();

    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned version_ = 0;
};

}  // namespace engine

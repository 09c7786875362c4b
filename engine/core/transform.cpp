// SPDX-License-Identifier: MIT
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

// Stores a local position, rotation and scale and works out world values by walking the parent
// links at each call; none of them is cached. The world setters convert into the parent's space
// and end in the local setters, which raise the version counter so that a change can be noticed.
// setParent() rewires the tree in a fixed order: world values are read, the old link is cut, the
// scene is switched if needed, the new link is made, and the world values are put back on request.
void Transform::touch() {
    ++version_;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(const glm::quat& r) {
    // Kept at unit length so that the matrix made from it turns without scaling.
    localRotation_ = glm::normalize(r);
    touch();
}
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    touch();
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::toMat4(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::setPosition(const glm::vec3& world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    // World is parent * local, so local is the parent's inverse times world; the order matters
    // because quaternion products do not commute.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
    setLocalRotation(glm::quat(glm::radians(d)));
}
glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}
void Transform::setEulerAngles(const glm::vec3& d) {
    setRotation(glm::quat(glm::radians(d)));
}

// The walk starts at this transform, so it counts as its own child; setParent() relies on that to
// refuse itself as parent.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) {
        Log::error("cannot make \"" + owner_.name() + "\" a child of itself or of its own child");
        return;
    }
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    detachFromParent();
    if (parent) {
        // The scene move happens while the object has no parent, after the detach and before the
        // new link.
        if (&parent->owner_.scene() != &owner_.scene())
            owner_.scene().moveRootTo(owner_, parent->owner_.scene());
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // Dividing by the parent's scale undoes it: world 2 under a parent of 4 gives local 0.5.
        // An axis where the parent's scale is 0 cannot be divided and takes the world value.
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        setLocalScale(glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    owner_.refreshActive(parent_ ? parent_->owner_.activeInHierarchy() : true);
    touch();
}

// A bare name is tried on all direct children before any subtree. In "a/b" the first name must be
// a direct child, but the last may lie at any depth below it; if the rest is not found there, the
// next child named "a" is tried. Destroyed objects are skipped with their subtrees.
Transform* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = slash == std::string_view::npos ? path : path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_.destroyed()) continue;
        if (c->owner_.name() == head) {
            if (slash == std::string_view::npos) return c;
            if (Transform* r = c->find(path.substr(slash + 1))) return r;
        }
    }
    if (slash == std::string_view::npos)
        for (Transform* c : children_)
            if (!c->owner_.destroyed())
                if (Transform* r = c->find(path)) return r;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts after the removal: moving A to 2 in [A, B, C] leaves [B, C], and inserting
    // at 2 gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

unsigned Transform::chainVersion() const {
    unsigned v = 0;
    for (const Transform* t = this; t; t = t->parent()) v += t->version();
    return v;
}

}  // namespace engine

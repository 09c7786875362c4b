// SPDX-License-Identifier: MIT
#include "toolkit/content/content_mgr.h"

#include "engine/core/log.h"

namespace toolkit {

// Maps item keys to templates and hands out pooled clones of them. The GetItem overloads build on
// each other: the plain one finds the key and spawns at the origin, the others then set position
// and rotation. Despaw returns an item to the pool at once, or parks it in a slot of later_ until
// a delayed call picks it up.
std::vector<ContentType> ContentMgr::DefaultContents() {
    std::vector<ContentType> out;
    for (const char* key : {"bullet",         "bloodFx",         "coinEffect",        "coinKillEnemy",
                            "JumpFx",         "bloobFx",         "SkullDeathFx",      "changeSkinFx",
                            "DustDirty",      "bulletFlower",    "bulletMushroom",    "bulletSpook",
                            "hitBulletSpook", "bulletBoss1",     "bulletBoss2",       "bulletSkill2Boss5",
                            "skill2Boss6",    "hitBulletFlower", "hitBulletMushroom", "hitBulletBoss1",
                            "hitBulletBoss2", "bulletBoss6",     "hitBulletBoss6"})
        out.push_back({key, std::string("Content/") + key});
    return out;
}

engine::Object* ContentMgr::GetItem(const std::string& key) {
    // The first entry with the key wins, and an unknown key gives null, which callers must check.
    for (const ContentType& c : contents)
        if (c.itemType == key) return pool_.spawn(c.go, glm::vec3(0.0f));
    return nullptr;
}

engine::Object* ContentMgr::GetItem(const std::string& key, const glm::vec3& position) {
    engine::Object* o = GetItem(key);
    // Set before the null check, so a failed request replaces the previous item with nothing.
    zObj = o;
    if (o) o->transform().setPosition(position);
    return o;
}

engine::Object* ContentMgr::GetItem(const std::string& key, const glm::vec3& position,
                                    const glm::quat& rotation) {
    engine::Object* o = GetItem(key, position);
    if (o) o->transform().setRotation(rotation);
    return o;
}

void ContentMgr::Despaw(engine::Object* go, float delay) {
    if (!go) {
        engine::Log::error("Despaw: nothing to give back");
        return;
    }
    if (!pool_.isSpawned(*go)) {
        engine::Log::error("Despaw: \"" + go->name() + "\" was not handed out by the pool; destroyed");
        go->destroy();
        return;
    }
    if (delay <= 0.0f) {
        pool_.despawn(*go);
        return;
    }
    // The item waits in a reused slot and the delayed call carries only its index: a capture of
    // the reference itself would not fit the call's inline storage, and every jump's dust would
    // cost a heap allocation.
    std::size_t slot = 0;
    while (slot < later_.size() && later_[slot].waiting) ++slot;
    if (slot == later_.size()) later_.emplace_back();
    later_[slot] = {go, true};
    invoke(delay, [this, slot] {
        engine::Object* o = later_[slot].item.get();
        // The slot is freed even if the item has gone, or it would stay taken for good.
        later_[slot] = {};
        // The item may have been destroyed or given back during the delay, so both are checked
        // again.
        if (o && pool_.isSpawned(*o)) pool_.despawn(*o);
    });
}

}  // namespace toolkit

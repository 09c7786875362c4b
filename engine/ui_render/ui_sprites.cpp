// SPDX-License-Identifier: MIT
#include "engine/ui_render/ui_sprites.h"

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine {

// Keeps two maps from name to picture, one for textures and one for render textures. Adding to one
// removes the name from the other, so a name stands for a single picture, and lookups of an
// unknown name give null.
UiSprites& UiSprites::instance() {
    static UiSprites s;
    return s;
}

void UiSprites::add(std::string name, std::shared_ptr<Texture> texture) {
    // Must run before the name is moved from on the next line.
    targets_.erase(name);
    textures_[std::move(name)] = std::move(texture);
}

void UiSprites::add(std::string name, std::shared_ptr<RenderTexture> target) {
    textures_.erase(name);
    targets_[std::move(name)] = std::move(target);
}

void UiSprites::remove(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) textures_.erase(it);
    if (auto it = targets_.find(name); it != targets_.end()) targets_.erase(it);
}

std::shared_ptr<Texture> UiSprites::texture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

// The pointer is borrowed: replacing or removing the name may destroy the target, so look it up
// afresh for each use.
RenderTexture* UiSprites::renderTexture(std::string_view name) const {
    auto it = targets_.find(name);
    return it == targets_.end() ? nullptr : it->second.get();
}

}  // namespace engine

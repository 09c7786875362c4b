// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class RenderTexture;
class Texture;

/// The pictures UI images show by name (Image::sprite): shop avatars, render textures of skins
/// and spirits, logos. Modules that make a picture register it here; a name nobody registered
/// draws the image's plain shape. Process-wide, main thread.
class UiSprites {
  public:
    static UiSprites& instance();
    void add(std::string name, std::shared_ptr<Texture> texture);
    void add(std::string name, std::shared_ptr<RenderTexture> target);
    void remove(std::string_view name);
    std::shared_ptr<Texture> texture(std::string_view name) const;
    RenderTexture* renderTexture(std::string_view name) const;

  private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<RenderTexture>, std::less<>> targets_;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;
class RenderTexture;

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface looks: a shader (by ShaderLibrary name) and its properties. The built-in "Toon"
/// shader reads "_Color" (base colour, gamma space), "_Emission" (added glow, linear HDR, may
/// exceed 1 to bloom), "_MainTex" and "_DissolveAmount" (0 whole … 1 gone).
///
/// Materials are shared between renderers (that is what lets repeated blocks draw instanced);
/// MeshRenderer::material() gives a renderer its own copy before changing it.
class Material {
  public:
    explicit Material(std::string shader = "Toon");
    std::shared_ptr<Material> clone() const;

    const std::string& shader() const { return shader_; }
    std::uint64_t id() const { return id_; }

    glm::vec4 color{1.0f};
    glm::vec4 emission{0.0f};
    std::shared_ptr<Texture> mainTexture;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool castShadows = true;
    bool unlit = false;
    /// An ink line around the shape (world units; 0 none), drawn from the mesh's back faces
    /// pushed out along the normals. Characters read better against busy scenery with it.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.16f, 0.1f, 0.2f, 1.0f};

    void setFloat(std::string_view name, float v);
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    bool hasFloat(std::string_view name) const;
    /// "_Color" and "_Emission" set the fields above; other names are kept as vectors.
    void setVector(std::string_view name, const glm::vec4& v);
    glm::vec4 getVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    void setColor(std::string_view name, const glm::vec4& c) { setVector(name, c); }
    void setVectorArray(std::string_view name, const std::vector<glm::vec4>& v);
    const std::vector<glm::vec4>* getVectorArray(std::string_view name) const;
    /// Texture inputs of effect passes: a CPU texture or a render texture.
    void setTexture(std::string_view name, std::shared_ptr<Texture> t);
    void setTexture(std::string_view name, RenderTexture* rt);
    RenderTexture* getRenderTexture(std::string_view name) const;

    const std::vector<std::pair<std::string, float>>& floats() const { return floats_; }
    const std::vector<std::pair<std::string, glm::vec4>>& vectors() const { return vectors_; }
    const std::vector<std::pair<std::string, std::vector<glm::vec4>>>& vectorArrays() const {
        return arrays_;
    }
    const std::vector<std::pair<std::string, RenderTexture*>>& renderTextures() const {
        return renderTextures_;
    }
    const std::vector<std::pair<std::string, std::shared_ptr<Texture>>>& textures() const {
        return textures_;
    }

    /// Made from code and never written to a scene file (effects' own materials).
    bool hideAndDontSave = false;

  private:
    std::string shader_;
    std::uint64_t id_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, glm::vec4>> vectors_;
    std::vector<std::pair<std::string, std::vector<glm::vec4>>> arrays_;
    std::vector<std::pair<std::string, RenderTexture*>> renderTextures_;
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
};

/// Per-renderer overrides that leave the shared material (and instancing) intact: colour,
/// emission and a few floats such as "_DissolveAmount".
class MaterialPropertyBlock {
  public:
    void setColor(std::string_view name, const glm::vec4& c);
    void setFloat(std::string_view name, float v);
    void clear() { *this = MaterialPropertyBlock(); }

    std::optional<glm::vec4> color;      ///< "_Color"
    std::optional<glm::vec4> emission;   ///< "_Emission"
    std::optional<float> dissolve;       ///< "_DissolveAmount"
    std::optional<float> emissionScale;  ///< "_Emission" given as a float: multiplies the emission
    bool empty() const { return !color && !emission && !dissolve && !emissionScale; }
};

}  // namespace engine

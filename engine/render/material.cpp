// SPDX-License-Identifier: MIT
#include "engine/render/material.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace engine {

namespace {
// Stores material properties in small name–value lists and gives materials their ids. Setters go
// through put and getters through findIn, except that a few well-known names are routed to plain
// fields. Property blocks have fields only, so an unknown name there logs a warning and changes
// nothing.
std::atomic<std::uint64_t> nextMaterialId{1};

// Linear search by exact name; returns end() when absent. V may be const, so getters and setters
// share it.
template <class V>
auto findIn(V& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
// Assigns in place, so a property set every frame reuses what it holds (no allocation).
template <class V, class T>
void put(V& list, std::string_view name, const T& value) {
    auto it = findIn(list, name);
    if (it != list.end())
        it->second = value;
    else
        list.emplace_back(std::string(name), value);
}
}  // namespace

Material::Material(std::string shader) : shader_(std::move(shader)), id_(nextMaterialId++) {}

// The copy constructor copies the id too, so a fresh one is assigned before the copy is handed
// out. Textures stay shared with the source.
std::shared_ptr<Material> Material::clone() const {
    auto m = std::make_shared<Material>(*this);
    m->id_ = nextMaterialId++;
    return m;
}

void Material::setFloat(std::string_view name, float v) {
    put(floats_, name, v);
}
float Material::getFloat(std::string_view name, float fallback) const {
    auto it = findIn(floats_, name);
    return it == floats_.end() ? fallback : it->second;
}
bool Material::hasFloat(std::string_view name) const {
    return findIn(floats_, name) != floats_.end();
}

void Material::setVector(std::string_view name, const glm::vec4& v) {
    if (name == "_Color")
        color = v;
    else if (name == "_Emission" || name == "_EmissionColor")
        emission = v;
    else
        put(vectors_, name, v);
}
// The fallback is not used for names backed by fields, which have a value at all times.
glm::vec4 Material::getVector(std::string_view name, const glm::vec4& fallback) const {
    if (name == "_Color") return color;
    if (name == "_Emission" || name == "_EmissionColor") return emission;
    auto it = findIn(vectors_, name);
    return it == vectors_.end() ? fallback : it->second;
}
void Material::setVectorArray(std::string_view name, const std::vector<glm::vec4>& v) {
    put(arrays_, name, v);
}
// The pointer leads into arrays_, so adding an array under a new name may invalidate it.
const std::vector<glm::vec4>* Material::getVectorArray(std::string_view name) const {
    auto it = findIn(arrays_, name);
    return it == arrays_.end() ? nullptr : &it->second;
}
void Material::setTexture(std::string_view name, std::shared_ptr<Texture> t) {
    if (name == "_MainTex")
        mainTexture = t;
    else
        put(textures_, name, t);
}
// Keeps the raw pointer without owning it, so the caller must replace it before the texture dies.
// Here "_MainTex" goes into the list and leaves mainTexture alone.
void Material::setTexture(std::string_view name, RenderTexture* rt) {
    put(renderTextures_, name, rt);
}
RenderTexture* Material::getRenderTexture(std::string_view name) const {
    auto it = findIn(renderTextures_, name);
    return it == renderTextures_.end() ? nullptr : it->second;
}

void MaterialPropertyBlock::setColor(std::string_view name, const glm::vec4& c) {
    if (name == "_Color")
        color = c;
    else if (name == "_Emission" || name == "_EmissionColor")
        emission = c;
    else
        Log::warning("property block: no per-object colour \"" + std::string(name) + "\"");
}

// "_Emission" as a float sets only the scale, so it can stand beside a colour given through
// setColor.
void MaterialPropertyBlock::setFloat(std::string_view name, float v) {
    if (name == "_DissolveAmount")
        dissolve = v;
    else if (name == "_Emission")
        emissionScale = v;
    else
        Log::warning("property block: no per-object float \"" + std::string(name) + "\"");
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/render/shader_library.h"

namespace engine {

// Keeps shader passes in one shared map; adding an existing name replaces its passes, and find
// searches by string_view without building a string.
ShaderLibrary& ShaderLibrary::instance() {
    static ShaderLibrary lib;
    return lib;
}

void ShaderLibrary::add(std::string name, std::vector<Pass> passes) {
    shaders_[std::move(name)] = std::move(passes);
}

const std::vector<ShaderLibrary::Pass>* ShaderLibrary::find(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : &it->second;
}

}  // namespace engine

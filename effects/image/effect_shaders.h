// SPDX-License-Identifier: MIT
#pragma once

namespace effects {

/// Registers the image effects' shaders ("Hidden/Bloom", "Hidden/DepthOfField",
/// "Hidden/DeferredFog") with the shader library; repeated calls do nothing.
void registerEffectShaders();

}  // namespace effects

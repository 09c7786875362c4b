// SPDX-License-Identifier: MIT
#pragma once

namespace engine::gl {

// The renderer's own GLSL. Each source is written for GLSL ES 3.0 as much as for GL 3.3 core;
// the program compiler puts the version line and precision in front.

extern const char* const kToonVertex;
extern const char* const kToonFragment;
extern const char* const kOutlineVertex;
extern const char* const kOutlineFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kFullscreenVertex;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kCopyFragment;
extern const char* const kPresentFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kTextVertex;
extern const char* const kTextFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::gl

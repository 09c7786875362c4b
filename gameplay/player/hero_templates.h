// SPDX-License-Identifier: MIT
#pragma once

namespace gameplay {

/// Registers the hero's templates: "Characters/Hero", the skin models under "Skins/", and the
/// hero's pooled effects "Content/JumpFx", "Content/bloobFx", "Content/SkullDeathFx" and
/// "Content/changeSkinFx". Registering again replaces them with equal builders.
void registerHeroTemplates();

}  // namespace gameplay

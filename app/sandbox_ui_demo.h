// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

namespace app {

/// Adds the UI-toolkit demo to the Sandbox: a menu-stack canvas whose panel ("UI/DemoPanel")
/// opens with an AnimUiMgr and holds a coin counter, a pulsing button, a popup button, a toast
/// button, a fade button and a button that flies a trail of coins to the counter.
void buildSandboxUiDemo(engine::Scene& scene);

}  // namespace app

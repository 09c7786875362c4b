// SPDX-License-Identifier: MIT
#include "app/screen_commands.h"

#include <charconv>
#include <string>

#include "app/runner.h"
#include "engine/core/template_registry.h"
#include "gameplay/level/game_manager.h"
#include "services/boot/load_scene_manager.h"
#include "toolkit/ui/canvas_manager.h"

namespace app {

namespace {

// Adds the `won` and `open-menu` commands, whose handlers return an empty string on success and a
// message otherwise. Numbers pass through toInt, which demands that the whole text is consumed, so
// "12x" and "" are refused.
bool toInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

void addScreenCommands(Runner& runner) {
    runner.add("won", [](const Runner::Args& a, std::ostream&) {
        int level = 0, coins = 0;
        // All checks come before the first write, so a bad call leaves the earlier result
        // untouched.
        if (a.size() != 2 || !toInt(a[0], level) || !toInt(a[1], coins) || level < 1 || coins < 0)
            return std::string("usage: won LEVEL COINS");
        gameplay::GameManager::levelPlay = level;
        gameplay::GameManager::coinCollect = coins;
        services::LoadSceneManager::isWin = true;
        return std::string();
    });
    runner.add("open-menu", [](const Runner::Args& a, std::ostream&) {
        if (a.size() != 1) return std::string("usage: open-menu IDENTIFIER");
        if (!toolkit::CanvasManager::UICanvas())
            return std::string("open-menu: this scene has no menu canvas");
        // Looking the identifier up under the data path first turns a mistyped name into a message
        // before Push is reached.
        if (!engine::TemplateRegistry::instance().has(toolkit::CanvasManager::DefaultDataPath() + a[0]))
            return "open-menu: no menu " + a[0];
        toolkit::CanvasManager::Push(a[0]);
        return std::string();
    });
}

}  // namespace app

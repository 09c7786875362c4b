// SPDX-License-Identifier: MIT
#include "app/hero_commands.h"

#include <string>

#include "app/object_describers.h"
#include "app/runner.h"
#include "engine/core/engine.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/player/player.h"

namespace app {

namespace {

// Finds the hero that hero-death acts on: the live LevelManager's player while he is not dead,
// otherwise the first Player the engine finds, which may be a dead one or null. hero-win goes to
// the LevelManager directly, and the describer reads whatever object it is handed. The commands
// look everything up when they run, so they can be registered before a level is loaded.
gameplay::Player* currentHero() {
    engine::Engine* e = engine::Engine::current();
    if (!e) return nullptr;
    if (gameplay::LevelManager* lm = gameplay::LevelManager::Live())
        if (gameplay::Player* p = lm->playerScrip.get(); p && !p->isDeath) return p;
    return e->findFirst<gameplay::Player>();
}

}  // namespace

void addHeroCommands(Runner& runner) {
    // A replay is judged by the hearts it keeps, not only by how far the hero gets.
    ObjectDescribers::instance().add("hero", [](const engine::Object& o, nlohmann::ordered_json& out) {
        if (const auto* p = o.getComponent<gameplay::Player>()) {
            out["hearts"] = p->heart;
            out["dead"] = p->isDeath;
            out["hurt"] = p->IsHurt();
        }
    });
    runner.add("hero-death", [](const Runner::Args& a, std::ostream&) {
        if (a.size() != 1) return std::string("usage: hero-death N");
        int n = 0;
        try {
            // std::stoi throws both for text that does not start with a number and for one too
            // large for int; the catch below turns either into the message.
            n = std::stoi(a[0]);
        } catch (const std::exception&) {
            return "hero-death: not a number: " + a[0];
        }
        gameplay::Player* p = currentHero();
        if (!p) return std::string("hero-death: no hero in the scene");
        p->Death(n);
        return std::string();
    });
    runner.add("hero-win", [](const Runner::Args& a, std::ostream&) {
        if (!a.empty()) return std::string("usage: hero-win");
        gameplay::LevelManager* lm = gameplay::LevelManager::Live();
        if (!lm) return std::string("hero-win: no level controller in the scene");
        lm->Win();
        return std::string();
    });
}

}  // namespace app

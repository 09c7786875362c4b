// SPDX-License-Identifier: MIT
#include "gameplay/level_flow/start_point.h"

#include "engine/tiled/component_classes.h"
#include "gameplay/level/point.h"
#include "gameplay/level_flow/level_manager.h"

namespace gameplay {

// Stores a reference to this object rather than a copy of its position, so a revive reads wherever
// the object stands at that moment.
void StartPoint::onStart() {
    if (LevelManager* lm = LevelManager::Instance()) lm->checkPoint = &object();
}

void registerLevelClasses(engine::ComponentClasses& classes) {
    // A repeated call finds both names and adds nothing.
    if (classes.find("StartPoint") && classes.find("Point")) return;
    classes.add<StartPoint>("StartPoint", "where the hero's feet are when the level starts",
                            engine::FieldTable());
    classes.add<Point>("Point", "a marker other objects refer to: patrol bounds, move targets",
                       engine::FieldTable());
}

}  // namespace gameplay

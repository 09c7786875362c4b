// SPDX-License-Identifier: MIT
#include "gameplay/pickups/pickup_classes.h"

#include "engine/tiled/component_classes.h"
#include "gameplay/pickups/cage.h"
#include "gameplay/pickups/chest_ads.h"
#include "gameplay/pickups/collect_double_jump.h"
#include "gameplay/pickups/try_skin_ingame.h"
#include "gameplay/pickups/wing_orb.h"

namespace gameplay {

// Fills the class registry with the pickups, each under a string name with a description and a
// table that ties member pointers to named fields. Number fields also carry a lowest and a highest
// value, such as 1 to 50 for the hearts.
void registerPickupClasses(engine::ComponentClasses& classes) {
    // ChestAds stands for the whole set: it is added first, so finding it means an earlier call
    // has run and nothing is added twice.
    if (classes.find("ChestAds")) return;
    // The heart member is inherited, so &ChestAds::heart has the type int RewardTarget::*; the
    // explicit template argument names the class that is meant.
    classes.add<ChestAds>(
        "ChestAds", "a reward chest the hero shoots open: coins and lives for videos, again and again",
        engine::FieldTable().add<ChestAds>(&ChestAds::heart, "heart", 1, 50, "hits to open it"));
    classes.add<Cage>("Cage", "a caged character to shoot free; its skin is offered after the level",
                      engine::FieldTable()
                          .add<Cage>(&Cage::heart, "heart", 1, 50, "hits to break it")
                          .add<Cage>(&Cage::id, "id", 0, 1000, "the caged character's skin id"));
    // The field called idSkinTry is bound to the text skinList, which setUp later parses into the
    // number list idSkinTry.
    classes.add<TrySkinIngame>(
        "TrySkinIngame", "a stand to try a locked skin for the rest of the level, for a video",
        engine::FieldTable().add<TrySkinIngame>(&TrySkinIngame::skinList, "idSkinTry",
                                                "candidate skin ids, e.g. 1,2,3 (empty: the tuning's)"));
    classes.add<CollectDoubleJump>(
        "CollectDoubleJump", "the double-jump orb (hidden: the double-jump cut-scene switches it on)",
        engine::FieldTable()
            .add<CollectDoubleJump>(&CollectDoubleJump::story, "story", "the double-jump story zone")
            .add<CollectDoubleJump>(&CollectDoubleJump::tutorial, "tutorial", "an object shown at pickup"));
    classes.add<WingOrb>("WingOrb",
                         "the double-jump orb flying in its story (hidden: the story switches it on)",
                         engine::FieldTable()
                             .add<WingOrb>(&WingOrb::point1, "point1", "the path's second point")
                             .add<WingOrb>(&WingOrb::point2, "point2", "the third")
                             .add<WingOrb>(&WingOrb::point3, "point3", "the last (may be none)"));
}

}  // namespace gameplay

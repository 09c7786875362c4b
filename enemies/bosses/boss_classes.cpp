// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss_classes.h"

#include "enemies/bosses/boss1.h"
#include "enemies/bosses/boss2.h"
#include "enemies/bosses/boss4.h"
#include "enemies/bosses/boss5.h"
#include "enemies/bosses/boss6.h"
#include "enemies/bosses/bride_wind.h"
#include "enemies/bosses/door_move_boss1.h"
#include "enemies/bosses/skill2_boss6.h"
#include "enemies/bosses/wind_column.h"
#include "enemies/projectiles/projectile_templates.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/render/particle_system.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/spirit/hit_burst.h"

namespace enemies {

namespace {

// Makes the bosses, and the wind pieces and exit door that go with them, placeable in level maps.
// registerBossClasses fills the given ComponentClasses with one entry per class: a name, a help
// text and a table tying map fields to C++ members. Before that it registers the templates, among
// them the dust puff that buildDust assembles. The template registry is a shared instance while
// the class list is passed in, so the two are guarded separately: the dust by its own key, the
// classes by whether Boss1 is already listed.
engine::Object& buildDust(engine::Scene& s, engine::Object* parent) {
    engine::Object& o = s.createObject("DustDirty", parent);
    // These numbers have to fit the particle system below: 40 stays under its cap of 48, and 1.2
    // outlasts the longest particle life of 1.1.
    auto& fx = o.addComponent<gameplay::HitBurst>();
    fx.count = 40;
    fx.lifetime = 1.2f;
    engine::Object& p = s.createObject("Burst", &o);
    // With playOnAwake and looping off and a rate of 0, the system emits nothing of its own
    // accord; the particles have to be asked for. Additive is off so that the brown dust covers
    // what lies behind it instead of brightening it.
    p.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 48,
        .playOnAwake = false,
        .looping = false,
        .rateOverTime = 0.0f,
        .startLifetime = {0.6f, 1.1f},
        .startSpeed = {2.0f, 5.0f},
        .startSize = {0.3f, 0.7f},
        .startColor = {0.75f, 0.62f, 0.45f, 0.9f},
        .startColor2 = {0.55f, 0.45f, 0.32f, 0.8f},
        .endSize = 2.0f,
        .gravity = {0, -3, 0},
        .drag = 2.0f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.5f,
        .additive = false,
    });
    return o;
}

}  // namespace

void registerBossClasses(engine::ComponentClasses& classes) {
    ProjectileTemplates::Register();
    Skill2Boss6::RegisterTemplates();
    auto& reg = engine::TemplateRegistry::instance();
    // What is stored is the builder function, not a finished object. The check by key keeps a
    // repeated call from adding it twice.
    if (!reg.has("Content/DustDirty")) reg.add("Content/DustDirty", buildDust);
    // Boss1 stands for the whole set, since it is added first and the rest follow in the same
    // call. A new class belongs below this line; the templates above are reached on repeated calls
    // too.
    if (classes.find("Boss1")) return;
    using engine::FieldTable;
    // Numeric fields carry a lowest and a highest value before their help text; the points and
    // isLeft have no range to give.
    classes.add<Boss1>(
        "Boss1",
        "the first boss, a horned boar charging from wall to wall (its point is where its feet stand)",
        FieldTable()
            .add<Boss1>(&Boss1::heart, "heart", 1, 1000, "hits it takes")
            .add<Boss1>(&Boss1::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<Boss1>(&Boss1::point1, "point1", "the arena's left end (where a charge stops)")
            .add<Boss1>(&Boss1::point2, "point2", "the arena's right end")
            .add<Boss1>(&Boss1::isLeft, "isLeft", "starts at the left end, facing +x"));
    // Spots 0 and 7 at the two ends make eight in all, with seven gaps: evenly spread between
    // points 14 units apart, they would stand 2 units apart.
    classes.add<Boss2>(
        "Boss2", "the second boss, a storm ram: charges, lightning on the arena's spots, arcing volleys",
        FieldTable()
            .add<Boss2>(&Boss2::heart, "heart", 1, 1000, "hits it takes")
            .add<Boss2>(&Boss2::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<Boss2>(&Boss2::point1, "point1", "the arena's left end (spot 0 lies here)")
            .add<Boss2>(&Boss2::point2, "point2", "the arena's right end (spot 7)")
            .add<Boss2>(&Boss2::isLeft, "isLeft", "starts at the left end, facing +x"));
    classes.add<Boss4>(
        "Boss4",
        "the fourth boss, a canyon golem: slow charges, ground spikes, falling rocks and three shots",
        FieldTable()
            .add<Boss4>(&Boss4::heart, "heart", 1, 1000, "hits it takes")
            .add<Boss4>(&Boss4::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<Boss4>(&Boss4::point1, "point1", "the arena's left end (spike 0 and rock spot 0 lie here)")
            .add<Boss4>(&Boss4::point2, "point2", "the arena's right end (spike 7 and rock spot 7)")
            .add<Boss4>(&Boss4::isLeft, "isLeft", "starts at the left end, facing +x"));
    // Six tiles 2 wide form a strip of 12 units. With the points at x -10 and 10 it covers x -6 to
    // 6, which is where the map's bottom row needs its hole.
    classes.add<Boss5>(
        "Boss5",
        "the fifth boss, a crystal beast: long charges, crystal shots and six floor tiles that sink onto "
        "spikes",
        FieldTable()
            .add<Boss5>(&Boss5::heart, "heart", 1, 1000, "hits it takes")
            .add<Boss5>(&Boss5::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<Boss5>(
                &Boss5::point1, "point1",
                "the arena's left end; the six floor tiles (2 wide, resting at y 0.5) lie side by side "
                "midway between the points, over a hole the map leaves in its bottom row")
            .add<Boss5>(&Boss5::point2, "point2", "the arena's right end")
            .add<Boss5>(&Boss5::isLeft, "isLeft", "starts at the left end, facing +x"));
    // Adjacent string literals join with nothing between them, hence the spaces at their ends. The
    // help text gives the rain in fixed x values, so the arena has to be centred on x 0. Unlike
    // the other four bosses, this one offers no isLeft.
    classes.add<Boss6>(
        "Boss6",
        "the sixth boss, a crystal warden at the right end of an arena centred on x 0: rises 5.5 s into "
        "its entrance, "
        "then mines, shard rain over x -4..3, a slam under the hero and a spin",
        FieldTable()
            .add<Boss6>(&Boss6::heart, "heart", 1, 1000, "hits it takes")
            .add<Boss6>(&Boss6::dame, "dame", 1, 10, "hearts the hero loses on touching it")
            .add<Boss6>(&Boss6::point1, "point1", "the arena's left end (the slam's mark stays right of it)")
            .add<Boss6>(&Boss6::point2, "point2", "the arena's right end")
            .add<Boss6>(
                &Boss6::wakeDistance, "wakeDistance", 0, 100,
                "units along x the hero comes within before its entrance begins (0: at the level's start)"));
    classes.add<BrideWind>("BrideWind", "a wind bloom: shot open, it lets its wind rise 2.5 s later",
                           FieldTable()
                               .add<BrideWind>(&BrideWind::heart, "heart", 1, 100, "hits it takes")
                               .add<BrideWind>(&BrideWind::wind, "wind", "the WindColumn it lets loose"));
    // The lowest lift is 0.5 rather than 0, so the range leaves out a column that carries nothing
    // or pushes down.
    classes.add<WindColumn>("WindColumn", "an updraft as large as its rectangle, blowing while shown",
                            FieldTable().add<WindColumn>(&WindColumn::lift, "lift", 0.5, 30,
                                                         "units per second it carries the hero up"));
    // A coinCount of 0 is within the range, for a door without a reward.
    classes.add<DoorMoveBoss1>(
        "DoorMoveBoss1", "the arena's exit: opens when the boss dies and wins the level 5 s later",
        FieldTable().add<DoorMoveBoss1>(&DoorMoveBoss1::coinCount, "coinCount", 0, 20,
                                        "reward coins shown before it when the boss dies"));
}

}  // namespace enemies

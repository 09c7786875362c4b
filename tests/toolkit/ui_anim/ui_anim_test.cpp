// SPDX-License-Identifier: MIT
#include <functional>

#include "engine/core/log.h"
#include "tests/toolkit/game_fixture.h"
#include "tests/toolkit/ui_helpers.h"
#include "toolkit/ui_anim/anim_ui_mgr.h"
#include "toolkit/ui_anim/button_scaler.h"
#include "toolkit/ui_anim/star_ui_fly.h"

using testsupport::GameFixture;
using toolkit::AnimUiMgr;
using Type = AnimUiMgr::AnimType;

namespace {

/// A group of three elements; element 0 has one child (g0), element 1 two (c0, c1).
struct AnimGroup : GameFixture {
    engine::Object* group = nullptr;
    std::vector<engine::Object*> objs;  // e0 e1 e2 g0 c0 c1
    AnimUiMgr* anim = nullptr;
    int closes = 0;

    // Builds the group but does not open it; tests do that with setActive(true). It appends to
    // `objs`, so a test that calls it again must clear the list first. With fewer `elements` all
    // six objects still exist, but just the first ones are handed to the animator.
    void make(const std::function<void(AnimUiMgr&)>& configure, int elements = 3) {
        engine::Scene& s = e.scenes().active();
        group = &s.createObject("group");
        // Kept inactive so that the opening cannot start before the elements, their children and
        // the settings are in place.
        group->setActive(false);
        for (const char* n : {"e0", "e1", "e2"}) objs.push_back(&s.createObject(n, group));
        objs.push_back(&s.createObject("g0", objs[0]));
        objs.push_back(&s.createObject("c0", objs[1]));
        objs.push_back(&s.createObject("c1", objs[1]));
        // Indices 3 to 5 are the children. The elements keep scale 1 here, and the opening has to
        // bring them to 0 before they grow.
        for (std::size_t i = 3; i < objs.size(); ++i) objs[i]->transform().setLocalScale(glm::vec3(0.0f));
        anim = &group->addComponent<AnimUiMgr>();
        for (int i = 0; i < elements; ++i) {
            toolkit::AnimUI a;
            a.parentObj = objs[static_cast<std::size_t>(i)];
            anim->animObj.push_back(a);
        }
        anim->animObj[0].childrenObj = {objs[3]};
        if (elements > 1) anim->animObj[1].childrenObj = {objs[4], objs[5]};
        anim->OnClose = [this] { ++closes; };
        // Runs last, so a case can overwrite anything set above, including the entries of animObj.
        configure(*anim);
    }
    /// Seconds after `t0` at which each of `objs` first passes the test, -1 when never.
    std::vector<double> firstTimes(double seconds, const std::function<bool(engine::Object&)>& test) {
        std::vector<double> at(objs.size(), -1.0);
        const double t0 = e.time().unscaledTime();
        // The 1/60 steps just limit how many frames are run; the reported times come from the
        // engine's unscaled clock. An object is tested after a frame, so a start at 0.0 is seen
        // one frame late.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            e.frame();
            for (std::size_t i = 0; i < objs.size(); ++i)
                if (at[i] < 0 && test(*objs[i])) at[i] = e.time().unscaledTime() - t0;
        }
        return at;
    }
    // For openings, where objects start from scale 0. Its counterpart `moved` is for closings,
    // where the elements start from scale 1.
    static bool grown(engine::Object& o) { return o.transform().localScale().x > 1e-6f; }
    static bool moved(engine::Object& o) { return std::abs(o.transform().localScale().x - 1.0f) > 1e-6f; }
};

// The tolerance of 0.02 s is a little more than one frame of 1/60 s (0.0167). An object that never
// starts must match as -1 too. A size mismatch leaves just this helper, not the calling test.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.02) << "object " << i;
}

}  // namespace

// Times at which each object starts growing: e0 e1 e2, then g0 (child of e0), c0 c1 (of e1).
// The children start at scale 0: those that are not animated never grow (-1).
TEST_F(AnimGroup, OpeningsStartEachElementAtItsTime) {
    const struct {
        const char* name;
        std::function<void(AnimUiMgr&)> configure;
        std::vector<double> starts;
    } cases[] = {
        {"sequence, staggered children",
         [](AnimUiMgr& a) {
             a.useAnimChildren = a.useTimeChildren = true;
             // e1 starts at 0.2 and c0 follows at 0.4; c1 comes 0.1 s after c0, at 0.5. g0
             // likewise starts 0.2 s after e0, at 0.3.
             a.animObj[1].timeDelayChildren = 0.1f;
         },
         {0.1, 0.2, 0.3, 0.3, 0.4, 0.5}},
        {"together: element 0's children stay, the others' come one delay later",
         [](AnimUiMgr& a) {
             a.animTypeOpen = Type::together;
             a.useAnimChildren = true;
         },
         {0.0, 0.1, 0.1, -1.0, 0.2, 0.2}},
        {"custom: each element's own wait",
         [](AnimUiMgr& a) {
             a.animTypeOpen = Type::custom;
             // The waits add up along the group: e0 at 0.05, e1 at 0.05 + 0.2 = 0.25, e2 at 0.25 +
             // 0.1 = 0.35. Children are not animated in this case.
             a.animObj[0].timeDelay = 0.05f;
             a.animObj[1].timeDelay = 0.2f;
             a.animObj[2].timeDelay = 0.1f;
             a.animObj[1].easeAnim = engine::Ease::Linear;
         },
         {0.05, 0.25, 0.35, -1.0, -1.0, -1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the pointers of the previous case, whose group has been destroyed; otherwise index
        // 0 would still mean the old e0.
        objs.clear();
        make(c.configure);
        group->setActive(true);
        // The last start is at 0.5 s, so 0.8 s also leaves time to finish growing, which the check
        // of the final scale below relies on.
        expectTimes(firstTimes(0.8, grown), c.starts);
        for (std::size_t i = 0; i < objs.size(); ++i)
            if (c.starts[i] >= 0) {
                EXPECT_FLOAT_EQ(objs[i]->transform().localScale().x, 1.0f) << objs[i]->name();
            }
        // The frame after this removes the old group before the next case builds one with the same
        // names.
        group->destroy();
        e.frame();
    }
}

TEST_F(AnimGroup, OnlyTheCustomOpeningActivatesElementZero) {
    make([](AnimUiMgr& a) { a.animTypeOpen = Type::custom; });
    objs[0]->setActive(false);
    group->setActive(true);
    // Checked before a frame has run: the custom opening activates element 0 within setActive
    // itself.
    EXPECT_TRUE(objs[0]->activeSelf());
    group->setActive(false);
    // The same animator is opened a second time as a sequence, which must leave element 0 inactive
    // even after 0.5 s.
    anim->animTypeOpen = Type::sequence;
    objs[0]->setActive(false);
    group->setActive(true);
    e.run(0.5);
    EXPECT_FALSE(objs[0]->activeSelf());
}

// When each element starts shrinking (e1, e2) and when element 0 is deactivated.
TEST_F(AnimGroup, ClosingsShrinkThenDeactivateElementZeroAndReport) {
    const struct {
        const char* name;
        std::function<void(AnimUiMgr&)> configure;
        double e1, e2, end;
    } cases[] = {
        {"sequence", [](AnimUiMgr&) {}, 0.1, 0.2, 0.3},
        {"sequence with children: a delay after them", [](AnimUiMgr& a) { a.useAnimChildren = true; }, 0.2,
         0.3, 0.4},
        {"together", [](AnimUiMgr& a) { a.animTypeClose = Type::together; }, 0.0, 0.0, 0.2},
        {"custom",
         [](AnimUiMgr& a) {
             a.animTypeClose = Type::custom;
             a.animObj[0].timeDelay = 0.05f;
             // Unlike in the opening, element 0's wait does not come first: e1 starts at its own
             // 0.2 and e2 at 0.2 + 0.1 = 0.3.
             a.animObj[1].timeDelay = 0.2f;
             a.animObj[2].timeDelay = 0.1f;
         },
         0.2, 0.3, 0.35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        objs.clear();
        closes = 0;
        make(c.configure);
        group->setActive(true);
        // Lets the opening finish, so that the elements stand at scale 1 and `moved` does not
        // mistake the end of the opening for the closing.
        e.run(1.0);
        anim->CloseAnim();
        // Children that were not animated are still at scale 0 and count as moved from the first
        // frame, so just the entries of the elements are checked.
        std::vector<double> at = firstTimes(0.8, moved);
        EXPECT_NEAR(at[1], c.e1, 0.02);
        EXPECT_NEAR(at[2], c.e2, 0.02);
        EXPECT_EQ(at[0], -1.0);  // element 0 is never scaled by a closing
        EXPECT_FALSE(objs[0]->activeSelf());
        EXPECT_EQ(closes, 1);
        EXPECT_FLOAT_EQ(objs[2]->transform().localScale().x, 0.0f);
        group->destroy();
        e.frame();
    }
}

TEST_F(AnimGroup, AOneElementSequenceClosingWaitsOneDelayThenCloses) {
    // With a single element nothing is left to shrink after element 0. The closing is still open
    // at 0.05 s and done at 0.12 s, around the one delay of 0.1 s.
    make([](AnimUiMgr&) {}, 1);
    group->setActive(true);
    e.run(0.5);
    anim->CloseAnim();
    e.run(0.05);
    EXPECT_TRUE(objs[0]->activeSelf());
    EXPECT_EQ(closes, 0);
    e.run(0.07);
    EXPECT_FALSE(objs[0]->activeSelf());
    EXPECT_EQ(closes, 1);
}

TEST_F(AnimGroup, ClosingChildrenNeedsChildren) {
    make([](AnimUiMgr& a) { a.useAnimChildren = true; });
    group->setActive(true);
    e.run(1.0);
    // e2 has no children, so the call logs an error. The call for e1 then shrinks its children but
    // leaves e1 itself at full size.
    anim->AnimChildrenClose(2);
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Error, "==> Children Is Null"), 1);
    anim->AnimChildrenClose(1);
    e.run(0.3);
    EXPECT_FLOAT_EQ(objs[4]->transform().localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(objs[1]->transform().localScale().x, 1.0f);
}

namespace {
struct Fly : GameFixture {};

// Measures in world coordinates, so icon and counter can be compared. The object must have a
// RectTransform, as the pointer is not tested.
glm::vec2 centre(engine::Object& o) {
    return o.getComponent<engine::RectTransform>()->worldRect().center();
}
}  // namespace

TEST_F(Fly, AnIconHopsPausesAndFliesToWhereItsTargetIsThen) {
    engine::Scene& s = e.scenes().active();
    engine::Object& c = testsupport::canvas(s);
    engine::Object& icon = testsupport::box(s, c, "coinIcon", {500, 500});
    auto& fly = icon.addComponent<toolkit::StarUIFly>();
    engine::Object& counter = testsupport::box(s, c, "coinText", {1500, 900});
    e.frame();
    fly.Fly(counter);
    e.run(0.35);
    // The landing point is checked as a range: from (500, 500) the icon may go 0 to 100 in x and
    // must lose 50 to 100 in y.
    glm::vec2 hop = centre(icon);
    EXPECT_GE(hop.x, 500.0f);
    EXPECT_LE(hop.x, 600.0f);
    EXPECT_GE(hop.y, 400.0f);
    EXPECT_LE(hop.y, 450.0f);
    EXPECT_EQ(fly.target1.get(), &counter);
    e.run(0.65);
    EXPECT_EQ(centre(icon), hop);  // the pause
    // Moved during the pause, after Fly was called. Arriving at (1200, 700) and not at (1500, 900)
    // shows that the position is read no earlier than the start of the flight.
    counter.getComponent<engine::RectTransform>()->anchoredPosition = {1200, 700};
    e.run(1.0);
    // At 2.0 s in all the icon is still on its way and silent. By 2.4 s it has arrived, is hidden
    // and has played its sound.
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(voices(), 0);
    e.run(0.4);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_NEAR(centre(icon).x, 1200.0f, 0.01f);
    EXPECT_NEAR(centre(icon).y, 700.0f, 0.01f);
    EXPECT_EQ(voices(), 1);  // "collectCoin"
}

TEST_F(Fly, TheRewardPulseLoopsBetweenItsSizeAndFivePercentMore) {
    engine::Scene& s = e.scenes().active();
    engine::Object& b = testsupport::button(s, testsupport::canvas(s), "rewardButton", {500, 500});
    b.addComponent<toolkit::ButtonScaler>().useAnimLoop = true;
    // Both start outside the expected range of 1.0 to 1.05, so the first sample replaces them.
    float lo = 2.0f, hi = 0.0f;
    for (int i = 0; i < 180; ++i) {
        e.frame();
        lo = std::min(lo, b.transform().localScale().x);
        hi = std::max(hi, b.transform().localScale().x);
    }
    // Samples are taken once a frame and may miss the exact turning points, hence the tolerance of
    // 0.002.
    EXPECT_NEAR(lo, 1.0f, 0.002f);
    EXPECT_NEAR(hi, 1.05f, 0.002f);
}

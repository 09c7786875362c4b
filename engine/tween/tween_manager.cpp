// SPDX-License-Identifier: MIT
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Frame times summed in floats must not miss an end by rounding (60 × 1/60 s is not quite 1 s).
constexpr float kEpsilon = 1e-5f;
// Shorter cycles are stretched to this, so that an endless tween cannot spin in one frame.
constexpr float kMinDuration = 1e-3f;

// Runs a user callback and logs what it throws, so that one failing callback does not stop the
// other tweens of the frame. Only exceptions derived from std::exception are caught.
void call(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::error(std::string("tween callback failed: ") + e.what());
    }
}

// Bit i of axes selects component i: with only bit 1 set, y comes from v while x, z and w stay as
// in base.
glm::vec4 masked(const glm::vec4& base, const glm::vec4& v, std::uint8_t axes) {
    glm::vec4 r = base;
    for (int i = 0; i < 4; ++i)
        if (axes & (1u << i)) r[i] = v[i];
    return r;
}

glm::vec4 axisValue(Axes axis, float v) {
    glm::vec4 r(0.0f);
    for (int i = 0; i < 3; ++i)
        if (axis & (1u << i)) r[i] = v;
    return r;
}

// Combined axes are refused because the axis makers take one number. The result is what callers
// must store, not the axis they were given.
std::uint8_t singleAxis(Axes axis) {
    if (axis == AxisX || axis == AxisY || axis == AxisZ) return axis;
    Log::warning("tween axis must be x, y or z; using x");
    return AxisX;
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() {
    life_.kill();
}

// Null when there is no current engine or it has no tween manager, so callers must check.
TweenManager* TweenManager::current() {
    Engine* e = Engine::current();
    return e ? e->system<TweenManager>() : nullptr;
}

// ---- making ----

TweenHandle TweenManager::make(TweenState::Kind kind, Object* target, float duration) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        // Each state has its own allocation, so references to it stay valid when a callback makes
        // new tweens and slots_ grows in the middle of advance().
        slots_.push_back(std::make_unique<TweenState>());
        // An index occurs at most once in either list, so room for all slots means that later
        // pushes, such as those in sweep(), need not allocate.
        free_.reserve(slots_.size());
        active_.reserve(slots_.size());
    }
    TweenState& s = *slots_[index];
    // Fresh settings, but the path storage and the waypoint list keep their capacity.
    std::uint32_t generation = s.generation;
    std::vector<glm::vec3> waypoints = std::move(s.waypoints);
    CatmullRomPath path = std::move(s.path);
    // Clears whatever the slot's previous tween left, flags and callbacks included. What must
    // survive is moved out before and put back after.
    s = TweenState{};
    waypoints.clear();
    s.waypoints = std::move(waypoints);
    s.path = std::move(path);
    // Must outlive the reset: if the count began again, an old handle to this slot could match the
    // new tween.
    s.generation = generation;
    s.used = true;
    s.kind = kind;
    // NaN and infinity are caught here as well, before they could reach the division by the
    // duration in apply's callers.
    if (!std::isfinite(duration) || duration < 0.0f) {
        Log::warning("tween duration must be 0 or more seconds; got " + std::to_string(duration) +
                     ", using 0");
        duration = 0.0f;
    }
    // A duration of 0.0002 becomes 0.001, while exactly 0 is kept and handled separately by
    // advance().
    s.duration = duration > 0.0f ? std::max(duration, kMinDuration) : 0.0f;
    if (target) {
        s.target = WeakRef<Object>(*target);
        s.hasTarget = true;
    }
    active_.push_back(index);
    return TweenHandle(*this, index, generation);
}

// Only records the goal. The current position is read in begin(), on the first frame after any
// delay, so movement before then is taken into account.
TweenHandle TweenManager::move(Object& target, const glm::vec3& to, float duration, Space space) {
    TweenHandle h = make(TweenState::Kind::Position, &target, duration);
    TweenState& s = *h.state();
    s.space = space;
    s.axes = AxesXYZ;
    s.to = glm::vec4(to, 0.0f);
    return h;
}

TweenHandle TweenManager::moveBy(Object& target, const glm::vec3& by, float duration, Space space) {
    // Sets the offset as the goal; begin() adds the start value to it.
    return move(target, by, duration, space).relative();
}

TweenHandle TweenManager::moveAxis(Object& target, Axes axis, float to, float duration, Space space) {
    TweenHandle h = move(target, glm::vec3(0.0f), duration, space);
    h.state()->axes = singleAxis(axis);
    // Reads the axis back from the state so that a refused axis puts the value on x, matching the
    // mask.
    h.state()->to = axisValue(static_cast<Axes>(h.state()->axes), to);
    return h;
}

// The three angles are blended as plain numbers, not along the shortest turn: from 350 to 10
// degrees the object turns back through 340 degrees.
TweenHandle TweenManager::rotate(Object& target, const glm::vec3& eulerDegrees, float duration, Space space) {
    TweenHandle h = make(TweenState::Kind::Rotation, &target, duration);
    TweenState& s = *h.state();
    s.space = space;
    s.axes = AxesXYZ;
    s.to = glm::vec4(eulerDegrees, 0.0f);
    return h;
}

TweenHandle TweenManager::rotateAxis(Object& target, Axes axis, float degrees, float duration, Space space) {
    TweenHandle h = rotate(target, glm::vec3(0.0f), duration, space);
    h.state()->axes = singleAxis(axis);
    h.state()->to = axisValue(static_cast<Axes>(h.state()->axes), degrees);
    return h;
}

TweenHandle TweenManager::scale(Object& target, const glm::vec3& to, float duration, Space space) {
    TweenHandle h = make(TweenState::Kind::Scale, &target, duration);
    TweenState& s = *h.state();
    s.space = space;
    s.axes = AxesXYZ;
    s.to = glm::vec4(to, 0.0f);
    return h;
}

TweenHandle TweenManager::scaleAxis(Object& target, Axes axis, float to, float duration, Space space) {
    TweenHandle h = scale(target, glm::vec3(0.0f), duration, space);
    h.state()->axes = singleAxis(axis);
    h.state()->to = axisValue(static_cast<Axes>(h.state()->axes), to);
    return h;
}

TweenHandle TweenManager::path(Object& target, std::span<const glm::vec3> points, float duration, Space space,
                               int resolution) {
    TweenHandle h = make(TweenState::Kind::Path, &target, duration);
    TweenState& s = *h.state();
    s.space = space;
    s.axes = AxesXYZ;
    s.resolution = std::max(1, resolution);
    // The points are copied, so the caller's span need only last for this call.
    s.waypoints.assign(points.begin(), points.end());
    // Such a tween still runs its time and callbacks, but its curve is the start point alone.
    if (points.empty()) Log::warning("path tween on \"" + target.name() + "\" has no points");
    return h;
}

// The colour target is held by plain pointer, and only the weak reference to owner shows when it
// has gone. The owner must therefore not die before the target does.
TweenHandle TweenManager::makeColor(Component& owner, ColorTarget& target, const glm::vec4& to,
                                    std::uint8_t axes, float duration) {
    TweenHandle h = make(TweenState::Kind::Color, &owner.object(), duration);
    TweenState& s = *h.state();
    s.owner = WeakRef<Component>(owner);
    s.hasOwner = true;
    s.color = &target;
    s.axes = axes;
    s.to = to;
    return h;
}

// With no object attached, nothing ends this tween when what the setter writes to is destroyed,
// unless linkTo() is called. Without a getter it starts at 0 or at the value given to from().
TweenHandle TweenManager::value(std::function<float()> getter, std::function<void(float)> setter, float to,
                                float duration) {
    TweenHandle h = make(TweenState::Kind::Value, nullptr, duration);
    TweenState& s = *h.state();
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    s.axes = AxisX;
    s.to = glm::vec4(to);
    return h;
}

TweenHandle TweenManager::value(float from, float to, float duration, std::function<void(float)> setter) {
    return value(nullptr, std::move(setter), to, duration).from(from);
}

// ---- running ----

TweenState* TweenManager::resolve(std::uint32_t index, std::uint32_t generation) const {
    // The default handle has index 0, so both tests matter: the slot must exist, be in use and
    // carry the same generation.
    if (index >= slots_.size()) return nullptr;
    TweenState* s = slots_[index].get();
    return s->used && s->generation == generation ? s : nullptr;
}

bool TweenManager::targetGone(const TweenState& s) const {
    // A reference counts as gone only if it was set once; value tweens without a link have neither
    // flag and so never count as gone.
    return (s.hasTarget && !s.target) || (s.hasOwner && !s.owner);
}

// Gives the current value in the same space and layout that write() takes. It dereferences the
// target, so targetGone() must be ruled out first.
glm::vec4 TweenManager::read(const TweenState& s) const {
    switch (s.kind) {
        case TweenState::Kind::Position:
        case TweenState::Kind::Path: {
            const Transform& t = s.target->transform();
            return glm::vec4(s.space == Space::World ? t.position() : t.localPosition(), 0.0f);
        }
        case TweenState::Kind::Rotation: {
            const Transform& t = s.target->transform();
            return glm::vec4(s.space == Space::World ? t.eulerAngles() : t.localEulerAngles(), 0.0f);
        }
        case TweenState::Kind::Scale: {
            const Transform& t = s.target->transform();
            return glm::vec4(s.space == Space::World ? t.lossyScale() : t.localScale(), 0.0f);
        }
        case TweenState::Kind::Color:
            return s.color->color();
        case TweenState::Kind::Value:
            return glm::vec4(s.getter ? s.getter() : 0.0f);
    }
    return glm::vec4(0.0f);
}

void TweenManager::write(TweenState& s, const glm::vec4& v) {
    switch (s.kind) {
        case TweenState::Kind::Position:
        case TweenState::Kind::Path: {
            Transform& t = s.target->transform();
            // Only the tween's own axes change: other tweens may move the rest at the same time.
            glm::vec4 full = s.axes == AxesXYZ ? v : masked(read(s), v, s.axes);
            if (s.space == Space::World)
                t.setPosition(glm::vec3(full));
            else
                t.setLocalPosition(glm::vec3(full));
            return;
        }
        case TweenState::Kind::Rotation: {
            // Start and end hold the captured angles on the other axes: decomposing the current
            // rotation again each frame could flip them.
            Transform& t = s.target->transform();
            if (s.space == Space::World)
                t.setEulerAngles(glm::vec3(v));
            else
                t.setLocalEulerAngles(glm::vec3(v));
            return;
        }
        case TweenState::Kind::Scale: {
            Transform& t = s.target->transform();
            // In world space the masked-out axes are filled with the current world scale, so all
            // three numbers can go through the same conversion below.
            glm::vec3 want = glm::vec3(s.axes == AxesXYZ ? v : masked(read(s), v, s.axes));
            if (s.space == Space::World && t.parent()) {
                glm::vec3 p = t.parent()->lossyScale();
                // Only a local scale can be set, so the parent's is divided out: a wanted 3 under
                // a parent of 2 becomes 1.5. Where the parent's scale is 0 the local value is
                // kept.
                for (int i = 0; i < 3; ++i) want[i] = p[i] != 0.0f ? want[i] / p[i] : t.localScale()[i];
            }
            t.setLocalScale(want);
            return;
        }
        case TweenState::Kind::Color:
            s.color->setColor(s.axes == AxesAll ? v : masked(s.color->color(), v, s.axes));
            return;
        case TweenState::Kind::Value:
            if (s.setter) s.setter(v.x);
            return;
    }
}

void TweenManager::begin(TweenState& s) {
    // From here on from(), relative() and delay() are ignored, as their values are used up below.
    s.started = true;
    glm::vec4 current = read(s);
    s.start = s.hasFrom ? masked(current, s.from, s.axes) : current;
    // Channels outside the mask get end equal to start and so hold still. Moving x by 2 from (1,
    // 5, 0) gives an end of (3, 5, 0).
    s.end = masked(s.start, s.relative ? s.start + s.to : s.to, s.axes);
    // A path ignores end and follows its points. For a relative path each waypoint is shifted by
    // the start position.
    if (s.kind == TweenState::Kind::Path)
        s.path.build(glm::vec3(s.start), s.waypoints, s.resolution,
                     s.relative ? glm::vec3(s.start) : glm::vec3(0.0f));
}

void TweenManager::apply(TweenState& s, float cycleFraction, int cycle) {
    // Odd cycles of a yoyo run backwards along the same eased curve: cycle 1 at fraction 0.25
    // shows the value that cycle 0 had at 0.75.
    const bool back = s.loopType == LoopType::Yoyo && (cycle & 1) != 0;
    const float e = applyEase(s.ease, back ? 1.0f - cycleFraction : cycleFraction);
    if (s.kind == TweenState::Kind::Path)
        write(s, glm::vec4(s.path.at(e), 0.0f));
    else
        write(s, s.start + (s.end - s.start) * e);
}

void TweenManager::applyFinal(TweenState& s) {
    // The last cycle's number decides the side: a yoyo of 2 ends in cycle 1, back at the start
    // value. An endless tween has no last cycle, so it ends on the end value of cycle 0.
    apply(s, 1.0f, s.loops < 0 ? 0 : s.loops - 1);
}

// Takes one tween through a frame: delay, start, finished cycles, then the value for the time left
// over. The steps that run callbacks can end or restart the tween, so its state is checked again
// after them.
void TweenManager::advance(std::uint32_t index, float dt) {
    TweenState& s = *slots_[index];
    if (s.delayLeft > 0.0f) {
        s.delayLeft -= dt;
        if (s.delayLeft > kEpsilon) return;
        // With 0.010 s of delay left and a frame of 0.016 s, the tween itself advances by 0.006 s.
        dt = std::max(0.0f, -s.delayLeft);  // the part of the frame after the delay counts
        s.delayLeft = 0.0f;
    }
    if (!s.started) begin(s);
    // Handled apart because the loop below could not use up any time and the fraction would divide
    // by 0.
    if (s.duration <= 0.0f) {
        if (s.loops < 0) Log::warning("an endless tween of duration 0 ends at once");
        s.loopsDone = std::max(1, s.loops);
        end(index, true);
        return;
    }
    s.elapsed += dt;
    // A long frame may finish several cycles; each one still reports its end.
    while (s.elapsed + kEpsilon >= s.duration) {
        // With a duration of 0.5 and 1.2 s elapsed, two cycles end here and 0.2 s remains, shown
        // as fraction 0.4 of cycle 2.
        ++s.loopsDone;
        // Taken before the callback: a kill raises the slot's number, which is how it is noticed
        // afterwards.
        const std::uint32_t generation = s.generation;
        const bool last = s.loops >= 0 && s.loopsDone >= s.loops;
        if (last)
            applyFinal(s);
        else
            s.elapsed = std::max(0.0f, s.elapsed - s.duration);
        call(s.onLoop);
        // The callback may have killed or restarted this tween.
        if (!s.used || s.generation != generation) return;
        if (!last) continue;
        // True only if onLoop restarted the tween, which sets loopsDone back to 0; it must then
        // not be completed.
        if (s.loopsDone < s.loops) return;
        if (s.keepAlive) {
            // Set before the callback, so that an onComplete which calls restart() can clear it
            // again and the replay goes on.
            s.complete = true;
            s.elapsed = s.duration;
            // Called in place, not moved out as in end(), because a replay has to report its end
            // again.
            call(s.onComplete);
        } else {
            end(index, true);
        }
        return;
    }
    // loopsDone is also the number of the cycle now running, counted from 0.
    apply(s, s.elapsed / s.duration, s.loopsDone);
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    // While this is set, release() leaves callbacks in place and forEach() does not sweep, so
    // active_ can grow but not shrink during the loop.
    stepping_ = true;
    const std::size_t n = active_.size();  // tweens made meanwhile start next frame
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t index = active_[i];
        TweenState& s = *slots_[index];
        if (!s.used || s.paused || s.complete) continue;
        // Must come before advance(), which reads and writes through the target.
        if (targetGone(s)) {
            release(s);  // silently: its callbacks belong to what is gone
            continue;
        }
        advance(index, s.unscaled ? unscaledDt : scaledDt);
    }
    // Cleared only now that no callback is running, so sweep() may destroy them.
    stepping_ = false;
    sweep();
}

void TweenManager::step(Phase phase, Engine& engine) {
    if (phase == Phase::Animate) update(engine.time().deltaTime(), engine.time().unscaledDeltaTime());
}

// ---- ending and control ----

void TweenManager::end(std::uint32_t index, bool complete) {
    TweenState& s = *slots_[index];
    if (!s.used) return;
    std::function<void()> done;
    if (complete && !targetGone(s)) {
        // A tween killed with complete during its delay has no start or end values yet, and
        // applyFinal() needs them.
        if (!s.started) begin(s);
        if (!s.complete) applyFinal(s);
        if (!s.complete) done = std::move(s.onComplete);  // a kept-alive tween already reported it
    }
    // Releasing before the call makes handles read dead inside onComplete. The callback was moved
    // to a local first, so clearing the slot does not touch it.
    release(s);
    call(done);
}

void TweenManager::release(TweenState& s) {
    s.used = false;
    ++s.generation;         // every handle reads dead from here on
    // Destroying a std::function while it runs would destroy the captures it is still using.
    if (stepping_) return;  // a callback of this tween may be running; sweep() clears it
    s.onComplete = nullptr;
    s.onLoop = nullptr;
}

// The only place where slots return to free_. Since an index leaves active_ in the same step,
// make() cannot hand out a slot that is still listed, and no index is listed twice.
void TweenManager::sweep() {
    std::erase_if(active_, [this](std::uint32_t index) {
        TweenState& s = *slots_[index];
        if (s.used) return false;
        s.onComplete = nullptr;
        s.onLoop = nullptr;
        // Dropping the functions frees whatever they captured now, not when the slot is next
        // reused.
        s.getter = nullptr;
        s.setter = nullptr;
        s.target.reset();
        s.owner.reset();
        s.color = nullptr;
        free_.push_back(index);
        return true;
    });
}

void TweenManager::opPause(std::uint32_t index) {
    slots_[index]->paused = true;
}
void TweenManager::opPlay(std::uint32_t index) {
    // Does not clear complete, so a kept-alive tween at its end needs restart() to run again.
    slots_[index]->paused = false;
}

// Keeps the captured start and end, so a replay runs between the same values even if the target
// has moved since.
void TweenManager::restart(std::uint32_t index, bool withDelay, bool paused) {
    TweenState& s = *slots_[index];
    s.loopsDone = 0;
    s.elapsed = 0.0f;
    s.complete = false;
    s.paused = paused;
    s.delayLeft = withDelay ? s.delay : 0.0f;
    // Writes the start value at once, even when a delay follows. A tween that never started has no
    // start value to write and only has its counters reset.
    if (s.started && !targetGone(s)) apply(s, 0.0f, 0);
}

// A null target and an id of 0 each mean no restriction, so an empty filter matches every tween in
// use.
bool TweenManager::Filter::matches(const TweenState& s) const {
    if (!s.used) return false;
    if (target && s.target.get() != target) return false;
    return id == 0 || s.id == id;
}

int TweenManager::forEach(const Filter& f, Op op) {
    int n = 0;
    // Index loop: completing may run callbacks that make new tweens (those are left alone).
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = active_[i];
        // Also skips tweens that a callback earlier in this loop has ended, so they are not
        // counted.
        if (!f.matches(*slots_[index])) continue;
        (this->*op)(index);
        ++n;
    }
    // During update() the entries must keep their places for its index loop, and it sweeps by
    // itself at the end.
    if (!stepping_) sweep();
    return n;
}

int TweenManager::killAll(bool complete) {
    return forEach({}, complete ? &TweenManager::opComplete : &TweenManager::opKill);
}
int TweenManager::killAll(const Object& target, bool complete) {
    return forEach({&target, 0}, complete ? &TweenManager::opComplete : &TweenManager::opKill);
}
int TweenManager::killById(int id, bool complete) {
    // The guard is needed because the filter reads id 0 as any: without it, killById(0) would end
    // every tween.
    return id == 0 ? 0 : forEach({nullptr, id}, complete ? &TweenManager::opComplete : &TweenManager::opKill);
}
int TweenManager::pauseAll() {
    return forEach({}, &TweenManager::opPause);
}
int TweenManager::pauseAll(const Object& target) {
    return forEach({&target, 0}, &TweenManager::opPause);
}
int TweenManager::pauseById(int id) {
    return id == 0 ? 0 : forEach({nullptr, id}, &TweenManager::opPause);
}
int TweenManager::playAll() {
    return forEach({}, &TweenManager::opPlay);
}
int TweenManager::playAll(const Object& target) {
    return forEach({&target, 0}, &TweenManager::opPlay);
}
int TweenManager::playById(int id) {
    return id == 0 ? 0 : forEach({nullptr, id}, &TweenManager::opPlay);
}
int TweenManager::restartAll(const Object& target) {
    return forEach({&target, 0}, &TweenManager::opRestart);
}
int TweenManager::rewindAll(const Object& target) {
    return forEach({&target, 0}, &TweenManager::opRewind);
}

// Includes paused tweens and kept-alive ones at their end. Tweens whose target has gone are left
// out even before update() releases them.
int TweenManager::count() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [this](std::uint32_t i) {
        const TweenState& s = *slots_[i];
        return s.used && !targetGone(s);
    }));
}

int TweenManager::count(const Object& target) const {
    Filter f{&target, 0};
    return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                          [&](std::uint32_t i) { return f.matches(*slots_[i]); }));
}

}  // namespace engine

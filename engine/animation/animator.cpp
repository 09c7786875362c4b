// SPDX-License-Identifier: MIT
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Plays a controller's states on the parts below an object. The controller is shared and
// read-only; each animator keeps its own parameter values, state, clock and part poses. advance()
// binds the parts if needed, moves the clock, fires the clip events passed, tries one transition
// and then writes the pose. The setters only store values, which take effect when a later
// advance() tests the transitions. values_ runs parallel to the controller's parameters and parts_
// to its bindings, so both are rebuilt when the controller changes.
const std::string kNoState;

const char* typeName(ParameterType t) {
    switch (t) {
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Int:
            return "int";
        case ParameterType::Float:
            return "float";
        case ParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

// Starts over with the new controller: parameters return to its defaults and no state is current
// until advance() or play() enters one. Bound events and speed are kept.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    parts_.clear();
    bound_ = false;
    state_ = -1;
    stateTime_ = 0.0f;
    blendElapsed_ = blendDuration_ = 0.0f;
}

// ---- parameters ----

bool Animator::firstWarning(std::string_view key) const {
    // Remembers each key for the animator's whole life. Parameters, states, parts and events share
    // this list, so a warning about one name also silences later ones about the same name.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
    warned_.emplace_back(key);
    return true;
}

// Turns a name into an index into values_, or −1 after one warning; callers must test the sign
// before using it.
int Animator::parameter(std::string_view name, const char* use) const {
    // Called every frame by the game: no text is made unless something is wrong.
    if (!controller_) {
        if (firstWarning("")) Log::warning("animator on \"" + object().name() + "\" has no controller");
        return -1;
    }
    int i = controller_->parameterIndex(name);
    if (i < 0)
        if (firstWarning(name))
            Log::warning("animator on \"" + object().name() + "\": no parameter \"" + std::string(name) +
                         "\" (" + use + ")");
    return i;
}

void Animator::setBool(std::string_view name, bool value) {
    int i = parameter(name, "setBool");
    if (i < 0) return;
    ParameterType t = controller_->parameters()[static_cast<std::size_t>(i)].type;
    if (t != ParameterType::Bool && t != ParameterType::Trigger)
        if (firstWarning(name))
            Log::warning("animator parameter \"" + std::string(name) + "\" is a " + typeName(t) +
                         ", set as a bool");
    // The value is stored even when the type does not match; the warning does not stop it.
    values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

void Animator::setTrigger(std::string_view name) {
    int i = parameter(name, "setTrigger");
    if (i < 0) return;
    ParameterType t = controller_->parameters()[static_cast<std::size_t>(i)].type;
    if (t != ParameterType::Bool && t != ParameterType::Trigger)
        if (firstWarning(name))
            Log::warning("animator parameter \"" + std::string(name) + "\" is a " + typeName(t) +
                         ", set as a trigger");
    // Stays at 1 until a transition that tests it is taken or resetTrigger() clears it, so a
    // trigger set in a state that cannot use it waits.
    values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
    int i = parameter(name, "resetTrigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    int i = parameter(name, "setInteger");
    if (i < 0) return;
    ParameterType t = controller_->parameters()[static_cast<std::size_t>(i)].type;
    if (t != ParameterType::Int && t != ParameterType::Float)
        if (firstWarning(name))
            Log::warning("animator parameter \"" + std::string(name) + "\" is a " + typeName(t) +
                         ", set as an int");
    values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

void Animator::setFloat(std::string_view name, float value) {
    int i = parameter(name, "setFloat");
    if (i < 0) return;
    // NaN would fail the ordered comparisons and equality in conditionsHold() but pass NotEquals,
    // so the old value is kept instead.
    if (!std::isfinite(value)) {
        if (firstWarning(name))
            Log::warning("animator parameter \"" + std::string(name) +
                         "\" refused a value that is not a number");
        return;
    }
    ParameterType t = controller_->parameters()[static_cast<std::size_t>(i)].type;
    // Int parameters hold whole numbers, with halves rounded away from zero: 2.5 is stored as 3.
    // This lets the Equals condition compare exactly.
    if (t == ParameterType::Int)
        value = std::round(value);
    else if (t != ParameterType::Float)
        if (firstWarning(name))
            Log::warning("animator parameter \"" + std::string(name) + "\" is a " + typeName(t) +
                         ", set as a float");
    values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::getBool(std::string_view name) const {
    int i = parameter(name, "getBool");
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

int Animator::getInteger(std::string_view name) const {
    int i = parameter(name, "getInteger");
    return i < 0 ? 0 : static_cast<int>(std::lround(values_[static_cast<std::size_t>(i)]));
}

float Animator::getFloat(std::string_view name) const {
    int i = parameter(name, "getFloat");
    return i < 0 ? 0.0f : values_[static_cast<std::size_t>(i)];
}

bool Animator::hasParameter(std::string_view name) const {
    // Asks the controller directly and not through parameter(), so probing for a name logs
    // nothing.
    return controller_ && controller_->parameterIndex(name) >= 0;
}

// ---- events and playback ----

void Animator::bindEvent(std::string name, std::function<void()> fn) {
    // One function per name: binding again replaces the old one.
    for (EventBinding& b : events_)
        if (b.name == name) {
            b.fn = std::move(fn);
            return;
        }
    events_.push_back({std::move(name), std::move(fn)});
}

void Animator::setSpeed(float speed) {
    // 0 is allowed and freezes both clock and blending. Negative speeds are refused because events
    // and exit times assume a clock that moves forwards.
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::warning("animator on \"" + object().name() + "\": speed must be 0 or more");
        return;
    }
    speed_ = speed;
}

void Animator::play(std::string_view state, float blend) {
    if (!controller_) return;
    int i = controller_->stateIndex(state);
    if (i < 0) {
        if (firstWarning(state))
            Log::warning("animator on \"" + object().name() + "\": no state \"" + std::string(state) + "\"");
        return;
    }
    // enter() copies the current part poses as the start of the blend, so the parts must be bound
    // first.
    if (!bound_) bind();
    enter(i, std::max(0.0f, blend));
}

// Returns a reference, so the answer for no state has to be a string that outlives the call.
const std::string& Animator::currentState() const {
    if (!controller_ || state_ < 0) return kNoState;
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    int clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
    float length = clip < 0 ? 0.0f : controller_->clips()[static_cast<std::size_t>(clip)].length();
    // Looping clips go past 1: 5 s into a 2 s clip gives 2.5. A state without a clip, or with one
    // of no length, counts as finished, so an exit time of 1 is met at once.
    return length > 0.0f ? stateTime_ / length : 1.0f;
}

void Animator::rebind() {
    // The parts are looked up again at the next advance() or play(), and the pose they have then
    // becomes their rest pose.
    bound_ = false;
}

void Animator::onEnable() {
    if (auto* system = engine().system<AnimatorSystem>()) {
        system->add(*this);
        return;
    }
    static bool told = false;
    if (!told) Log::error("animators need an AnimatorSystem; none is running");
    told = true;
}

void Animator::onDisable() {
    if (auto* system = engine().system<AnimatorSystem>()) system->remove(*this);
}

void Animator::bind() {
    bound_ = true;
    const auto& bindings = controller_->bindings();
    // One entry for each binding, found or not, so that a track's binding index stays valid; a
    // missing part keeps an empty reference and pose() skips it.
    parts_.assign(bindings.size(), Part{});
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        Transform* t = transform().find(bindings[i].part);
        if (!t) {
            if (firstWarning(bindings[i].part))
                Log::warning("animator on \"" + object().name() + "\": no part \"" + bindings[i].part +
                             "\" below it");
            continue;
        }
        Part& p = parts_[i];
        p.object = WeakRef<Object>(t->object());
        // A binding is one channel of one part, so only that channel's rest value is read. A part
        // with two animated channels has two entries.
        switch (bindings[i].channel) {
            case Channel::Position:
                p.rest = t->localPosition();
                break;
            case Channel::Scale:
                p.rest = t->localScale();
                break;
            case Channel::Rotation:
                p.restRotation = t->localRotation();
                p.rest = t->localEulerAngles();
                break;
        }
        p.value = p.fromValue = p.rest;
        p.rotation = p.fromRotation = p.restRotation;
    }
}

void Animator::enter(int state, float blend) {
    // Takes the pose last computed, including a half-finished blend, so interrupting a blend
    // starts from what is on screen and does not jump.
    for (Part& p : parts_) {
        p.fromValue = p.value;
        p.fromRotation = p.rotation;
    }
    state_ = state;
    stateTime_ = 0.0f;
    // Makes the next advance() look for events from before time 0, so an event at exactly 0 fires.
    freshState_ = true;
    blendDuration_ = blend;
    blendElapsed_ = 0.0f;
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold; a transition with none passes, which leaves the decision to its
    // exit time.
    for (const Condition& c : t.conditions) {
        // A negative index names no parameter, so such a condition never holds.
        if (c.parameter < 0) return false;
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.op) {
            case Condition::Op::IsTrue:
                ok = v != 0.0f;
                break;
            case Condition::Op::IsFalse:
                ok = v == 0.0f;
                break;
            case Condition::Op::Greater:
                ok = v > c.threshold;
                break;
            case Condition::Op::Less:
                ok = v < c.threshold;
                break;
            case Condition::Op::Equals:
                ok = v == c.threshold;
                break;
            case Condition::Op::NotEquals:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::tryTransitions(float normalized) {
    // Any-state transitions come first, so "Death" wins over whatever the state would do.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : controller_->transitions()) {
            const bool any = t.from == AnimatorTransition::kAnyState;
            // Pass 0 takes only the any-state transitions and pass 1 only those leaving the
            // current state.
            if (pass == 0 ? !any : t.from != state_) continue;
            // Without this an any-state transition whose condition stays true would restart its
            // own target every frame.
            if (any && t.to == state_ && !t.canReenter) continue;
            // A negative exitTime means none was set. The small tolerance keeps rounding in the
            // summed clock from delaying an exit by a frame.
            if (t.exitTime >= 0.0f && normalized + 1e-5f < t.exitTime) continue;
            if (!conditionsHold(t)) continue;
            // Triggers are used up only here, once the whole transition has passed, so a failed
            // attempt leaves them set for later.
            for (const Condition& c : t.conditions)
                if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
                    ParameterType::Trigger)
                    values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
            enter(t.to, t.blend);
            // At most one transition is taken per call; the new state's own transitions wait for
            // the next frame.
            return true;
        }
    }
    return false;
}

bool Animator::callEvent(std::string_view operation) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].name != operation || !events_[i].fn) continue;
        // Held aside while it runs: it may bind more events and move the list.
        std::function<void()> fn = std::move(events_[i].fn);
        fn();
        // Put back only if the slot is still empty, so an operation that binds a new function to
        // its own name keeps the new one.
        if (i < events_.size() && !events_[i].fn) events_[i].fn = std::move(fn);
        return true;
    }
    // Index loop: an operation may add components to the object.
    const auto& components = object().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Components that are destroyed or disabled do not answer; the first one that returns true
        // ends the search.
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c); r && r->onAnimationEvent(operation))
            return true;
    }
    return false;
}

// Fires events in the window after `from` up to and including `to`, so one on a frame boundary
// fires once and not in both frames.
void Animator::fireEvents(const AnimationClip& clip, float from, float to) {
    const float length = clip.length();
    const int state = state_;
    auto fire = [&](const ClipEvent& e) {
        // An exception from an operation is logged and goes no further, so playback and the
        // remaining events continue.
        try {
            if (!callEvent(e.operation) && firstWarning(e.operation))
                Log::warning("animator on \"" + object().name() + "\": event \"" + e.operation +
                             "\" of clip \"" + clip.name() + "\" has no operation bound");
        } catch (const std::exception& ex) {
            Log::error(std::string("animation event failed: ") + ex.what());
        }
        // The operation may have switched the state or stopped this animator.
        return state_ == state && isActiveAndEnabled();
    };
    if (!clip.loop() || length <= 0.0f) {
        for (const ClipEvent& e : clip.events())
            if (e.time > from && e.time <= to && (length <= 0.0f || e.time <= length) && !fire(e)) return;
        return;
    }
    // Counts the cycles the step touches. With length 1, from 1.8 and to 2.3, k runs from 1 to 2,
    // and an event at 0.1 is tried at 1.1 and 2.1; only the second lies in the window.
    const long first = from < 0.0f ? 0 : static_cast<long>(std::floor(from / length));
    const long last =
        std::min(static_cast<long>(std::floor(to / length)), first + 100);  // a cap for huge steps
    for (long k = first; k <= last; ++k)
        for (const ClipEvent& e : clip.events()) {
            // An event placed exactly at the clip's length folds to 0 and so belongs to the start
            // of a cycle.
            const float at = std::fmod(e.time, length) + static_cast<float>(k) * length;
            if (at > from && at <= to && !fire(e)) return;
        }
}

// Works in three steps: the state's target pose, then the blend from the pose saved by enter(),
// then writing to the transforms.
void Animator::pose(float dt) {
    const AnimatorState& st = controller_->states()[static_cast<std::size_t>(state_)];
    const AnimationClip* clip =
        st.clip < 0 ? nullptr : &controller_->clips()[static_cast<std::size_t>(st.clip)];
    // Starting from rest brings back parts that the previous state moved and this one has no track
    // for.
    for (Part& p : parts_) {
        p.value = p.rest;
        p.rotation = p.restRotation;
    }
    if (clip) {
        const float length = clip->length();
        // Looping clips wrap; others hold their last moment, which is how a wind-up stays posed
        // until its bool changes.
        const float t = length <= 0.0f ? 0.0f
                        : clip->loop() ? std::fmod(stateTime_, length)
                                       : std::min(stateTime_, length);
        const auto& bindings = controller_->bindings();
        for (const PartTrack& track : clip->tracks()) {
            Part& p = parts_[static_cast<std::size_t>(track.binding)];
            const glm::vec3 v = AnimationClip::sample(track, t);
            switch (bindings[static_cast<std::size_t>(track.binding)].channel) {
                case Channel::Position:
                    p.value = track.relativeToRest ? p.rest + v : v;
                    break;
                case Channel::Scale:
                    p.value = track.relativeToRest ? p.rest * v : v;
                    break;
                case Channel::Rotation: {
                    const glm::quat q(glm::radians(v));
                    // The key's rotation goes on the right, so it turns about the part's own axes
                    // after the rest rotation.
                    p.rotation = track.relativeToRest ? p.restRotation * q : q;
                    break;
                }
            }
        }
    }
    if (blendDuration_ > 0.0f && blendElapsed_ < blendDuration_) {
        blendElapsed_ += dt;
        float w = std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
        // Smoothstep eases both ends of the blend: a quarter of the way through, the weight is
        // about 0.16, and at half it is 0.5.
        w = w * w * (3.0f - 2.0f * w);
        for (Part& p : parts_) {
            p.value = glm::mix(p.fromValue, p.value, w);
            p.rotation = glm::slerp(p.fromRotation, p.rotation, w);
        }
    }
    const auto& bindings = controller_->bindings();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Object* o = parts_[i].object.get();
        // A part may have been missing at binding or destroyed since; the others are still posed.
        if (!o) continue;
        switch (bindings[i].channel) {
            case Channel::Position:
                o->transform().setLocalPosition(parts_[i].value);
                break;
            case Channel::Scale:
                o->transform().setLocalScale(parts_[i].value);
                break;
            case Channel::Rotation:
                o->transform().setLocalRotation(parts_[i].rotation);
                break;
        }
    }
}

void Animator::advance(float dt) {
    if (!controller_ || controller_->states().empty()) return;
    // Keeps the clips alive while their events run, and lets the code below notice that the
    // controller was exchanged.
    const std::shared_ptr<const AnimatorController> keep = controller_;  // an event may replace it
    if (!bound_) bind();
    if (state_ < 0) enter(controller_->defaultState(), 0.0f);
    const float step = dt * speed_;
    const int state = state_;
    const AnimatorState& st = controller_->states()[static_cast<std::size_t>(state_)];
    // −1 lies before any event time, so the first step of a state includes events at 0.
    const float before = freshState_ ? -1.0f : stateTime_;
    stateTime_ += step * st.speed;
    freshState_ = false;
    if (st.clip >= 0) {
        const AnimationClip& clip = controller_->clips()[static_cast<std::size_t>(st.clip)];
        if (!clip.events().empty()) {
            fireEvents(clip, before, stateTime_);
            // After an exchange or a stop, the state index and parts no longer belong together, so
            // nothing more is done this frame.
            if (!isActiveAndEnabled() || controller_ != keep || !controller_) return;
        }
    }
    // If an event has already switched the state, through play() for example, that choice stands
    // for this frame.
    if (state_ == state) tryTransitions(normalizedTime());
    // Blending advances by the animator's speed alone; the state's own speed affects only its clip
    // time.
    pose(step);
}

}  // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

// Builds an animator graph as plain vectors of parameters, clips, states, transitions and bindings
// that refer to one another by index. Names are turned into indices at the moment of each call, so
// parameters and states have to be added before the transitions and conditions that name them.
// Entries are only appended, which keeps indices already handed out valid. A duplicate name gives
// back the index of the first entry, and a refused transition gives back a builder whose calls do
// nothing, so set-up code can run on without checks.
int AnimatorController::addParameter(std::string name, ParameterType type, float defaultValue) {
    if (int i = parameterIndex(name); i >= 0) {
        Log::error("animator parameter \"" + name + "\" is defined twice; the first one stays");
        return i;
    }
    // A trigger starts unset, whatever default was passed.
    if (type == ParameterType::Trigger) defaultValue = 0.0f;
    parameters_.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::addState(std::string name, AnimationClip clip, float speed) {
    if (int i = stateIndex(name); i >= 0) {
        Log::error("animator state \"" + name + "\" is defined twice; the first one stays");
        return i;
    }
    // Gives each (part, channel) pair one slot shared by all clips and stores its index in the
    // track. If the first clip drives pairs A and B and the second B and C, the list becomes A, B,
    // C and the second clip's tracks get 1 and 2. This has to happen before the clip is moved into
    // clips_, since the indices are written into the clip itself.
    for (PartTrack& t : clip.tracks()) {
        auto it = std::find_if(bindings_.begin(), bindings_.end(),
                               [&](const Binding& b) { return b.part == t.part && b.channel == t.channel; });
        if (it == bindings_.end()) {
            bindings_.push_back({t.part, t.channel});
            // push_back may reallocate and invalidate iterators, so the position is taken again
            // before the index is computed from it.
            it = bindings_.end() - 1;
        }
        t.binding = static_cast<int>(it - bindings_.begin());
    }
    clips_.push_back(std::move(clip));
    // NaN compares false with everything, so it needs the isfinite test. A speed of 0 is accepted.
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::error("animator state \"" + name + "\": speed must be 0 or more; using 1");
        speed = 1.0f;
    }
    // State and clip indices drift apart once an empty state exists: after one empty state, the
    // first state with a clip has index 1 but clip 0.
    states_.push_back({std::move(name), static_cast<int>(clips_.size()) - 1, speed});
    return static_cast<int>(states_.size()) - 1;
}

// Unlike addState, a name already in use is not logged; the existing state is returned even if it
// plays a clip.
int AnimatorController::addEmptyState(std::string name) {
    if (int i = stateIndex(name); i >= 0) return i;
    states_.push_back({std::move(name), -1, 1.0f});
    return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::setDefaultState(std::string_view name) {
    // The state has to exist already; an unknown name leaves the earlier default in place.
    int i = stateIndex(name);
    if (i < 0)
        Log::error("animator default state \"" + std::string(name) + "\" does not exist");
    else
        defaultState_ = i;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorController::TransitionBuilder AnimatorController::add(int from, std::string_view to,
                                                              std::string_view fromName) {
    int target = stateIndex(to);
    // A `from` of -1 means both "any state" and "name not found", and only fromName tells them
    // apart. A misspelt source arrives as -1 with a non-empty name and is refused, while
    // addAnyTransition passes an empty name.
    if (target < 0 || (from < 0 && !fromName.empty())) {
        Log::error("animator transition " + std::string(fromName.empty() ? "(any state)" : fromName) +
                   " -> " + std::string(to) + " refers to a state that does not exist; left out");
        return TransitionBuilder(*this, -1);
    }
    AnimatorTransition t;
    t.from = from;
    t.to = target;
    transitions_.push_back(std::move(t));
    return TransitionBuilder(*this, static_cast<int>(transitions_.size()) - 1);
}

AnimatorController::TransitionBuilder AnimatorController::addTransition(std::string_view from,
                                                                        std::string_view to) {
    return add(stateIndex(from), to, from);
}

AnimatorController::TransitionBuilder AnimatorController::addAnyTransition(std::string_view to) {
    return add(AnimatorTransition::kAnyState, to, {});
}

void AnimatorController::addCondition(int transition, std::string_view parameter, Condition::Op op,
                                      float threshold) {
    Condition c;
    c.parameter = parameterIndex(parameter);
    c.op = op;
    c.threshold = threshold;
    if (c.parameter < 0)
        Log::error("animator condition on unknown parameter \"" + std::string(parameter) +
                   "\"; it never holds");
    // A condition on an unknown parameter is stored all the same, with index -1. Leaving it out
    // would loosen the transition, which could then fire on its remaining conditions alone.
    transitions_[static_cast<std::size_t>(transition)].conditions.push_back(c);
}

AnimatorTransition* AnimatorController::TransitionBuilder::get() const {
    // Looked up by index on each call, because adding another transition may reallocate the vector
    // and a kept pointer would dangle.
    return index_ < 0 ? nullptr : &c_->transitions_[static_cast<std::size_t>(index_)];
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::when(
    std::string_view parameter) {
    if (get()) c_->addCondition(index_, parameter, Condition::Op::IsTrue, 0.0f);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::whenNot(
    std::string_view parameter) {
    if (get()) c_->addCondition(index_, parameter, Condition::Op::IsFalse, 0.0f);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::when(std::string_view parameter,
                                                                                   Condition::Op op,
                                                                                   float threshold) {
    if (get()) c_->addCondition(index_, parameter, op, threshold);
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::exitTime(float normalized) {
    // Infinity and NaN become -1, which means no exit time.
    if (AnimatorTransition* t = get()) t->exitTime = std::isfinite(normalized) ? normalized : -1.0f;
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::blend(float seconds) {
    // max alone would let infinity through. Negative times become 0, an immediate switch.
    if (AnimatorTransition* t = get()) t->blend = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

AnimatorController::TransitionBuilder& AnimatorController::TransitionBuilder::canReenter(bool on) {
    if (AnimatorTransition* t = get()) t->canReenter = on;
    return *this;
}

}  // namespace engine

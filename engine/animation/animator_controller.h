// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

enum class ParameterType : std::uint8_t { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.0f;
};

/// A test on one parameter. Bools and triggers use IsTrue / IsFalse; numbers compare with the
/// threshold. A trigger that lets a transition fire is used up by it.
struct Condition {
    enum class Op : std::uint8_t { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
    int parameter = -1;  ///< index into the controller's parameters; -1 never holds
    Op op = Op::IsTrue;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;  ///< all must hold
    float exitTime =
        -1.0f;  ///< < 0: none; else the source state's normalized time (1 = one clip length) it waits for
    float blend = 0.1f;       ///< seconds of cross-fade from the pose at the moment of the switch
    bool canReenter = false;  ///< an any-state transition may restart the state it leads to
};

struct AnimatorState {
    std::string name;
    int clip = -1;  ///< index into the controller's clips; -1 holds the rest pose
    float speed = 1.0f;
};

/// The data of an animator: parameters, clips, states and the transitions between them. Built
/// once by code (per kind of model) and shared by every animator of that model as a
/// shared_ptr<const AnimatorController>. Mistakes in the data are logged as errors and leave
/// the faulty piece out; they never stop the game.
///
///   AnimatorController c;
///   c.addParameter("speed", ParameterType::Float);
///   c.addState("Idle", idleClip);
///   c.addState("Run", runClip);
///   c.addTransition("Idle", "Run").when("speed", Condition::Op::Greater, 0.1f).blend(0.15f);
///   c.addAnyTransition("Death").when("Death");
class AnimatorController {
  public:
    /// Fluent set-up of the transition just added.
    class TransitionBuilder {
      public:
        /// A bool or trigger that must be set.
        TransitionBuilder& when(std::string_view parameter);
        TransitionBuilder& whenNot(std::string_view parameter);
        TransitionBuilder& when(std::string_view parameter, Condition::Op op, float threshold);
        TransitionBuilder& exitTime(float normalized);
        TransitionBuilder& blend(float seconds);
        TransitionBuilder& canReenter(bool on = true);

      private:
        friend class AnimatorController;
        TransitionBuilder(AnimatorController& c, int index) : c_(&c), index_(index) {}
        AnimatorTransition* get() const;
        AnimatorController* c_;
        int index_;  ///< -1 when the transition was refused
    };

    int addParameter(std::string name, ParameterType type, float defaultValue = 0.0f);
    /// Adds a state playing `clip` (the clip is kept by the controller). The first state is the
    /// default one unless setDefaultState says otherwise.
    int addState(std::string name, AnimationClip clip, float speed = 1.0f);
    /// A state that holds the rest pose.
    int addEmptyState(std::string name);
    void setDefaultState(std::string_view name);

    TransitionBuilder addTransition(std::string_view from, std::string_view to);
    TransitionBuilder addAnyTransition(std::string_view to);

    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

    /// Every (part path, channel) pair that some clip drives; tracks point into this list.
    struct Binding {
        std::string part;
        Channel channel;
    };
    const std::vector<Binding>& bindings() const { return bindings_; }

  private:
    TransitionBuilder add(int from, std::string_view to, std::string_view fromName);
    void addCondition(int transition, std::string_view parameter, Condition::Op op, float threshold);

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<Binding> bindings_;
    int defaultState_ = 0;
};

}  // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/weak_ref.h"

namespace engine {

/// Plays an AnimatorController on the parts (child objects) of its object. Game code drives it
/// only through parameter names; a name the controller does not have is logged once and
/// otherwise ignored. Each frame (Animate phase, through the AnimatorSystem) it advances the
/// current state's clip, takes at most one transition, blends and writes the parts' local
/// position, rotation and scale, and calls the animation events that playback passed.
///
/// Parts are found by path below the object the first time the animator plays (so a model may
/// be built after the animator is added) and kept as weak references; call rebind() after
/// rebuilding the model. Channels that the current clip does not drive return to the pose the
/// parts had when bound. A disabled animator leaves the parts where they are.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // ---- parameters (a bool parameter also takes setTrigger, a trigger also takes setBool) ----
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // ---- animation events ----
    /// The operation that clip events named `name` call. Events with no bound operation go to
    /// the AnimationEventReceiver components of this object.
    void bindEvent(std::string name, std::function<void()> fn);
    /// A component's operation; the event is skipped once that component is destroyed.
    template <class C>
    void bindEvent(std::string name, C& component, void (C::*operation)()) {
        WeakRef<C> ref(component);
        bindEvent(std::move(name), [ref, operation] {
            if (C* c = ref.get()) (c->*operation)();
        });
    }

    // ---- playback ----
    /// Multiplies every state's speed (0 freezes; negative values are refused).
    void setSpeed(float speed);
    float speed() const { return speed_; }
    /// Runs on real time, also while the game is paused (UI).
    void setUnscaledTime(bool on) { unscaled_ = on; }
    bool unscaledTime() const { return unscaled_; }
    /// Jumps to a state at once (with a cross-fade of `blend` seconds). Unknown states are logged.
    void play(std::string_view state, float blend = 0.0f);
    const std::string& currentState() const;
    bool isInTransition() const { return blendDuration_ > 0.0f && blendElapsed_ < blendDuration_; }
    /// Time in the current state in clip lengths (1.5 = one and a half plays).
    float normalizedTime() const;
    /// Finds the parts again (after the model under the object was rebuilt).
    void rebind();

    /// One step of `dt` seconds; the AnimatorSystem calls it for every live animator.
    void advance(float dt);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    struct Part {
        WeakRef<Object> object;
        glm::vec3 rest{0.0f};  ///< position or scale, or Euler degrees for rotation
        glm::quat restRotation{1, 0, 0, 0};
        glm::vec3 value{0.0f};  ///< last written position or scale
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 fromValue{0.0f};  ///< pose at the start of the current blend
        glm::quat fromRotation{1, 0, 0, 0};
    };
    struct EventBinding {
        std::string name;
        std::function<void()> fn;
    };

    int parameter(std::string_view name, const char* use) const;
    /// True the first time `key` is reported, so that each problem is logged once.
    bool firstWarning(std::string_view key) const;
    void enter(int state, float blend);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool tryTransitions(float normalized);
    void fireEvents(const AnimationClip& clip, float from, float to);
    /// Calls the bound operation or a receiver's; false when nobody has it.
    bool callEvent(std::string_view operation);
    void pose(float dt);
    void bind();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<Part> parts_;
    std::vector<EventBinding> events_;
    mutable std::vector<std::string> warned_;
    int state_ = -1;
    float stateTime_ = 0.0f;   ///< seconds of clip time in the current state
    bool freshState_ = false;  ///< events at time 0 of a state just entered are still due
    float blendElapsed_ = 0.0f, blendDuration_ = 0.0f;
    float speed_ = 1.0f;
    bool unscaled_ = false;
    bool bound_ = false;
};

}  // namespace engine

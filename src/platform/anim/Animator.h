#pragma once
// Drives a character's or an object's animation state from named parameters. The renderer
// poses models procedurally from the parameters ("Running", "RunSpeed", an action's speed)
// and the current state; clips give states their length and fire their events here.
//
// Each frame, in the animation phase (after per-frame hooks and sequences): transitions are
// taken (a trigger is consumed by the transition it fires), the state's time advances by
// the frame time times the state's speed, events whose time was passed are sent to the
// components on the animator's object that describe a method of that name, and then the
// inverse-kinematics pass is raised so hand targets can be set for the frame (only in a run
// that draws its frames: the goals pose the drawn model and nothing else reads them).
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <unordered_map>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::platform {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

class Animator : public Component {
public:
    static constexpr const char* kClassName = "Animator";

    AnimatorController* controller = nullptr;
    float speed = 1.0f;  // playback rate multiplier [Limit: >= 0]
    bool useUnscaledTime = false;

    // Raised in the inverse-kinematics pass of every animated frame (argument: layer 0).
    Event<int> IKPass;

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const;

    // Switches to the state at once; events at the start time fire on the next frame.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& CurrentStateName() const { return state_ ? state_->name : empty_; }
    bool IsInState(const std::string& name) const { return state_ && state_->name == name; }
    // Seconds into the state (a looping clip wraps at its length); NormalizedTime is the
    // share of the clip, above 1 once a clip that does not loop has ended.
    float StateTime() const { return stateTime_; }
    float NormalizedTime() const;

    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKPosition(AvatarIKGoal goal, glm::vec3 position);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKRotation(AvatarIKGoal goal, glm::quat rotation);
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[Index(goal)].positionWeight; }
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return ik_[Index(goal)].position; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ik_[Index(goal)].rotationWeight; }
    glm::quat GetIKRotation(AvatarIKGoal goal) const { return ik_[Index(goal)].rotation; }

    // One animation step; the animation phase calls it for every enabled animator.
    void Animate(float deltaTime, float unscaledDeltaTime);

    void OnEnabled() override;
    void OnDisabled() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("controller", &Animator::controller);
        b.Field("speed", &Animator::speed);
        b.Field("useUnscaledTime", &Animator::useUnscaledTime);
        b.Method("SetTrigger", &Animator::SetTrigger);
        b.Method("Play", &Animator::PlayState);
    }

private:
    struct IKGoal {
        float positionWeight = 0.0f;
        glm::vec3 position{0.0f};
        float rotationWeight = 0.0f;
        glm::quat rotation{1, 0, 0, 0};
    };
    static std::size_t Index(AvatarIKGoal g) { return static_cast<std::size_t>(g); }
    void PlayState(const std::string& state) { Play(state, 0.0f); }
    void EnterState(const AnimatorState* state, float time);
    bool TakeTransition();
    void FireEvents(float from, float to);
    void SendEvent(const AnimationEvent& e);

    std::unordered_map<std::string, bool> bools_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, int> ints_;
    std::unordered_map<std::string, bool> triggers_;
    std::array<IKGoal, 4> ik_{};
    const AnimatorState* state_ = nullptr;
    const AnimatorController* stateController_ = nullptr;
    float stateTime_ = 0.0f;
    bool started_ = false;
    inline static const std::string empty_;
};

void RegisterAnimationClasses();

}  // namespace bistro::platform

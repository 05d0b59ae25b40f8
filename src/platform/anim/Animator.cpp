/*
 * Runs the animation phase and the state machine of each animator in it. Enabling an animator
 * enters it in AnimatorSystem, which calls Animate on it once per frame. Animate picks the state
 * through TakeTransition, advances its time, and hands the interval just passed to FireEvents,
 * which sends due events through SendEvent. Event handlers may call back into the animator and
 * change its state, so the state is tested again after the events. States are held as pointers
 * into the controller's data, not as copies.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/SceneObject.h"

namespace bistro::platform {

namespace {

// The animation phase: every enabled animator, in the order they were enabled.
class AnimatorSystem final : public FrameSystem {
public:
    // Creates the system on first use, so no setup is needed before the first animator is enabled.
    static AnimatorSystem& Of(Application& app) {
        if (auto* s = app.GetSystem<AnimatorSystem>()) return *s;
        return app.AddSystem(std::make_unique<AnimatorSystem>());
    }
    void Add(Animator& a) { animators_.emplace_back(&a); }
    void Remove(Animator& a) {
        // Also drops references whose animator no longer exists.
        std::erase_if(animators_, [&](const Ref<Animator>& r) { return !r || r.Get() == &a; });
    }
    void OnAnimate(float deltaTime) override {
        const float unscaled = Application::Current().time().unscaledDeltaTime;
        // A snapshot: an event may enable or disable animators.
        std::vector<Ref<Animator>> now = animators_;
        // References rather than raw pointers: an animator destroyed by an earlier one's event
        // reads as null here and is skipped.
        for (const Ref<Animator>& r : now) {
            if (Animator* a = r.Get()) a->Animate(deltaTime, unscaled);
        }
    }

private:
    std::vector<Ref<Animator>> animators_;
};

// Reading an unset parameter yields the fallback and does not add an entry to the map.
template <class M, class V>
V Lookup(const M& map, const std::string& name, V fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

bool Animator::GetBool(const std::string& name) const {
    return Lookup(bools_, name, false);
}
float Animator::GetFloat(const std::string& name) const {
    return Lookup(floats_, name, 0.0f);
}
int Animator::GetInteger(const std::string& name) const {
    return Lookup(ints_, name, 0);
}
bool Animator::IsTriggerSet(const std::string& name) const {
    return Lookup(triggers_, name, false);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ik_[Index(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKPosition(AvatarIKGoal goal, glm::vec3 position) {
    ik_[Index(goal)].position = position;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ik_[Index(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotation(AvatarIKGoal goal, glm::quat rotation) {
    ik_[Index(goal)].rotation = rotation;
}

float Animator::NormalizedTime() const {
    // A state with no clip reports 0. Three seconds into a two-second clip that does not loop
    // gives 1.5.
    const float length = state_ && state_->clip ? state_->clip->length : 0.0f;
    return length > 0 ? stateTime_ / length : 0.0f;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* s = controller ? controller->FindState(state) : nullptr;
    if (!s) {
        Log::Warning("Animator on {} has no state \"{}\"", sceneObject().name(), state);
        return;
    }
    const float length = s->clip ? s->clip->length : 0.0f;
    // The share becomes seconds: 0.5 of a two-second clip starts at 1. Without a clip the state
    // starts at 0.
    EnterState(s, normalizedTime * length);
}

void Animator::EnterState(const AnimatorState* state, float time) {
    state_ = state;
    // Recording the controller here keeps a Play made before the first Animate from being
    // overridden by the entry state.
    stateController_ = controller;
    stateTime_ = time;
    started_ = false;
}

void Animator::OnEnabled() {
    AnimatorSystem::Of(app()).Add(*this);
}
void Animator::OnDisabled() {
    AnimatorSystem::Of(app()).Remove(*this);
}

// Takes at most one transition per call, the first in list order whose condition holds, so the
// order in the controller is the priority. The condition is the trigger if one is named, else the
// bool parameter, else the end of a clip that does not loop.
bool Animator::TakeTransition() {
    if (!controller) return false;
    for (const AnimatorTransition& t : controller->transitions) {
        if (!t.from.empty() && !IsInState(t.from)) continue;
        if (t.from.empty() && IsInState(t.to))
            continue;  // any-state transitions do not restart their target
        bool fire = false;
        if (!t.trigger.empty()) {
            fire = IsTriggerSet(t.trigger);
        } else if (!t.boolParameter.empty()) {
            fire = GetBool(t.boolParameter) == t.boolValue;
        } else {
            fire =
                state_ && state_->clip && !state_->clip->loop && stateTime_ >= state_->clip->length;
        }
        if (!fire) continue;
        // Consumed only by the transition that fires; a trigger that matches nothing stays set for
        // later frames.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        EnterState(controller->FindState(t.to), 0.0f);
        return true;
    }
    return false;
}

void Animator::Animate(float deltaTime, float unscaledDeltaTime) {
    if (!controller) return;
    // Also drops a state pointer that belongs to the previous controller before anything below
    // reads it.
    if (stateController_ != controller) {
        // A new controller (or the first frame) starts in its entry state.
        EnterState(controller->states.empty() ? nullptr : &controller->states.front(), 0.0f);
    }
    TakeTransition();
    if (state_) {
        float rate = speed * state_->speed;
        // An unset speed parameter reads as 0, which holds the state still until the parameter is
        // given a value.
        if (!state_->speedParameter.empty()) rate *= GetFloat(state_->speedParameter);
        const float from =
            started_ ? stateTime_
                     : stateTime_ - 1e-6f;  // the first frame includes events at the start
        started_ = true;
        // A negative rate counts as 0, so state time does not run backwards.
        const float dt = (useUnscaledTime ? unscaledDeltaTime : deltaTime) * std::max(rate, 0.0f);
        stateTime_ += dt;
        // Comes before the wrap below, because the events need the unwrapped end time. With a
        // one-second loop going from 0.9 to 1.2, an event at 0.1 is due at 1.1 and fires; only
        // then does the time become 0.2.
        FireEvents(from, stateTime_);
        // Looping states wrap so that hours of play keep full float precision.
        if (state_ && state_->clip && state_->clip->loop)
            stateTime_ = std::fmod(stateTime_, state_->clip->length);
        // A clip that just ended may lead on at once (an "appear" returning to idle).
        if (state_ && state_->clip && !state_->clip->loop && stateTime_ >= state_->clip->length)
            TakeTransition();
    }
    // Hand goals pose the drawn model and nothing else.
    if (app().drawsFrames()) IKPass.Raise(0);
}

void Animator::FireEvents(float from, float to) {
    const AnimatorState* state = state_;
    const AnimationClip* clip = state ? state->clip : nullptr;
    // An empty interval fires nothing, so a paused state does not repeat its events.
    if (!clip || clip->events.empty() || to <= from) return;
    std::vector<const AnimationEvent*> ordered;
    for (const AnimationEvent& e : clip->events) ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](auto* a, auto* b) { return a->time < b->time; });
    const float length = clip->length;
    // Whole cycles passed in this step (a looping clip at a high speed fires every lap).
    const float startLap = clip->loop ? std::floor(std::max(from, 0.0f) / length) : 0.0f;
    const float endLap = clip->loop ? std::floor(to / length) : 0.0f;
    for (float lap = startLap; lap <= endLap; lap += 1.0f) {
        for (const AnimationEvent* e : ordered) {
            const float at = lap * length + e->time;
            // Open at the start and closed at the end, so an event exactly on a frame boundary
            // fires in one of the two frames, not both.
            if (at > from && at <= to) {
                SendEvent(*e);
                if (state_ != state)
                    return;  // the event changed the state: the rest belong to the old one
            }
        }
    }
}

void Animator::SendEvent(const AnimationEvent& e) {
    bool received = false;
    // A snapshot of references, since a called method may add or remove components on this object.
    std::vector<Ref<Component>> targets;
    for (const auto& c : sceneObject().components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        const ClassInfo* info = ClassRegistry::Global().ClassOf(*c);
        const MethodInfo* m = info ? info->FindMethod(e.function) : nullptr;
        if (!m) continue;
        CallArg arg;
        // The method's declared parameter type selects which of the event's three values is
        // passed; for other types the argument stays as constructed.
        switch (m->argType) {
            case ArgType::String:
                arg = e.stringParameter;
                break;
            case ArgType::Int:
                arg = e.intParameter;
                break;
            case ArgType::Float:
                arg = e.floatParameter;
                break;
            default:
                break;
        }
        m->invoke(c, arg);
        // No break: each component with a method of that name is called, this animator included,
        // so an event can use its described SetTrigger or Play.
        received = true;
    }
    if (!received)
        Log::Warning("Animation event \"{}\" on {} has no receiver", e.function,
                     sceneObject().name());
}

// The two asset types go in with AddAsset, the animator with AddComponent.
void RegisterAnimationClasses() {
    ClassRegistry& r = ClassRegistry::Global();
    r.AddAsset<AnimationClip>();
    r.AddAsset<AnimatorController>();
    r.AddComponent<Animator>();
}

}  // namespace bistro::platform

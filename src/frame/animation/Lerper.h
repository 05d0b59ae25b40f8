#pragma once
// Two-state property animators that designers trigger through wired calls: each animates one
// value of its target between a first and a second end value, one animation at a time.
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/sequence/Sequence.h"

namespace bistro::VelmoAssets::Lerper {

class Lerper : public platform::Component {
public:
    virtual void AnimateToFirstValue() = 0;
    virtual void AnimateToSecondValue() = 0;

    template <class B>
    static void Describe(B& b) {
        b.Method("AnimateToFirstValue", &Lerper::AnimateToFirstValue);
        b.Method("AnimateToSecondValue", &Lerper::AnimateToSecondValue);
    }
};

// The end values come from the modifiers (how, per kind) and usually from referenceValue,
// the target's value when the animator is first activated. Every step applies the curve's
// value only if it is not farther from the goal than the current value, so an animation never
// moves away from its goal: not when the curve overshoots or dips, nor when another writer
// (or an animation stopped half-way) left the value nearer to the goal.
template <class TTarget, class TValue, class TModifier>
class LerperOf : public Lerper {
public:
    platform::Ref<TTarget> target;
    TModifier firstValueModifier{};
    TModifier secondValueModifier{};
    // share of the way by share of the duration [Limit: none]
    platform::AnimationCurve toFirstValueCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    // share of the way by share of the duration [Limit: none]
    platform::AnimationCurve toSecondValueCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    float toFirstValueDuration = 1.0f;   // seconds of game time; 0 or less jumps [Limit: none]
    float toSecondValueDuration = 1.0f;  // seconds of game time; 0 or less jumps [Limit: none]
    TValue referenceValue{};

    void AnimateToFirstValue() override {
        StopSequence(running_);
        running_ = StartSequence(
            Lerp(GetSecondValue(), GetFirstValue(), toFirstValueDuration, &toFirstValueCurve));
    }
    void AnimateToSecondValue() override {
        StopSequence(running_);
        running_ = StartSequence(
            Lerp(GetFirstValue(), GetSecondValue(), toSecondValueDuration, &toSecondValueCurve));
    }

    // The animated value of the target; without a target, referenceValue and no effect.
    virtual TValue LerpedValue() const = 0;
    virtual void SetLerpedValue(TValue value) = 0;
    virtual TValue GetFirstValue() const = 0;
    virtual TValue GetSecondValue() const = 0;
    // The value to apply: the candidate unless it is farther from the goal than the current.
    virtual TValue Filter(TValue current, TValue candidate, TValue goal) const {
        return GetDistance(candidate, goal) <= GetDistance(current, goal) ? candidate : current;
    }
    virtual float GetDistance(TValue a, TValue b) const = 0;
    void OnFirstActivated() override {
        if (!target) {
            platform::Log::Warning("animator on '{}' has no target", sceneObject().name());
        }
        referenceValue = LerpedValue();
    }
    // t is clamped to [0, 1].
    virtual TValue Lerp(TValue from, TValue to, float t) const = 0;
    // One step per frame in game time; ends after the step that reaches the end of the curve.
    virtual platform::Sequence Lerp(TValue from, TValue to, float duration,
                                    const platform::AnimationCurve* curve) {
        const double start = app().time().time;
        for (;;) {
            const float t =
                duration > 0.0f ? static_cast<float>((app().time().time - start) / duration) : 1.0f;
            const float p = curve ? curve->Evaluate(t) : t;
            SetLerpedValue(Filter(LerpedValue(), Lerp(from, to, p), to));
            if (t >= 1.0f) co_return;
            co_await platform::NextFrame();
        }
    }

    bool IsAnimating() const { return app().sequences().IsRunning(running_); }

    template <class B>
    static void Describe(B& b) {
        Lerper::Describe(b);
        b.Field("target", &LerperOf::target);
        b.Field("firstValueModifier", &LerperOf::firstValueModifier);
        b.Field("secondValueModifier", &LerperOf::secondValueModifier);
        b.Field("toFirstValueCurve", &LerperOf::toFirstValueCurve);
        b.Field("toSecondValueCurve", &LerperOf::toSecondValueCurve);
        b.Field("toFirstValueDuration", &LerperOf::toFirstValueDuration);
        b.Field("toSecondValueDuration", &LerperOf::toSecondValueDuration);
    }

protected:
    platform::SequenceHandle running_;
};

}  // namespace bistro::VelmoAssets::Lerper

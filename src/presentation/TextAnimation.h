#pragma once
// Reveals the text label on its object one character at a time: Animate() hides every
// character, waits a frame and `delay` seconds, then shows the characters in order
// `timeBetweenChars` apart (real time, so a paused game still reveals) and raises
// AnimationFinishedEvent. A second Animate() restarts the reveal.
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/ui/Text.h"

namespace bistro::presentation {

class TextAnimation : public platform::Component {
public:
    static constexpr const char* kClassName = "TextAnimation";

    float delay = 0.0f;              // seconds of real time [Limit: none]
    float timeBetweenChars = 0.03f;  // seconds of real time [Limit: none]
    platform::Event<> AnimationFinishedEvent;

    void Animate();
    bool IsAnimating() const;

    void OnFirstActivated() override { activated_ = true; }

    template <class B>
    static void Describe(B& b) {
        b.Field("delay", &TextAnimation::delay);
        b.Field("timeBetweenChars", &TextAnimation::timeBetweenChars);
        b.Method("Animate", &TextAnimation::Animate);
    }

private:
    platform::Sequence Reveal();

    platform::SequenceHandle running_;
    bool activated_ = false;
};

}  // namespace bistro::presentation

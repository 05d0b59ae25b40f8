#pragma once
// One counter of the resource row: the kind's icon and its abbreviated amount.
//
// A change of amount can count up (or down) over animateDuration seconds of game time,
// the label showing the running value rounded half to even; a new count replaces a count in
// progress from the value shown at that moment. Every change after the first also pulses
// the counter: the "Animate" trigger of an animator on its object (for designer-made
// animations) and a built-in swell of the icon to pulseScale that shrinks back over
// pulseDuration.
#include <glm/glm.hpp>
#include <string>

#include "economy/ResourcePack.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bistro::economy {

class ResourceDisplayer : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourceDisplayer";
    static constexpr const char* kPulseTrigger = "Animate";

    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> countText;
    float animateDuration = 0.5f;  // seconds of game time; 0 jumps [Limit: >= 0]
    float pulseScale = 1.0f;       // icon scale at the start of a pulse; 1: no swell [Limit: none]
    float pulseDuration = 0.2f;    // seconds of game time [Limit: >= 0]

    // Raised after every Set.
    platform::Event<> Updated;

    // Shows `pack`: its kind's icon and its count (counting towards it when `animate`).
    void Set(const ResourcePack& pack, bool animate);
    // Moves the label to `count`: at once, or as a count animation from the value shown.
    void UpdateCount(bool animate);
    // The label shows MathUtil::GetAbbreviatedString(n).
    void SetText(int n) { ShowCount(n); }
    // Shows or hides the counter's object.
    void SetVisibility(bool visible);

    const ResourcePack& Pack() const { return pack_; }
    // The amount the counter goes to; -1 until the first Set.
    std::int64_t Count() const { return count_; }
    float DisplayedCount() const { return displayedCount_; }
    bool IsCounting() const { return counting_; }
    // Where the icon's pivot is on screen (pixels, the interface's own space); the
    // counter's own pivot when it has no icon.
    glm::vec3 IconPosition() const;
    // The icon's picture (a sprite name); empty without an icon.
    std::string Icon() const;

    void OnCreated() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("icon", &ResourceDisplayer::icon);
        b.Field("countText", &ResourceDisplayer::countText);
        b.Field("animateDuration", &ResourceDisplayer::animateDuration);
        b.Field("pulseScale", &ResourceDisplayer::pulseScale);
        b.Field("pulseDuration", &ResourceDisplayer::pulseDuration);
        b.Method("SetText", &ResourceDisplayer::SetText);
        b.Method("SetVisibility", &ResourceDisplayer::SetVisibility);
        b.Rule("animateDuration", "must not be negative",
               [](const ResourceDisplayer& d) { return d.animateDuration >= 0.0f; });
        b.Rule("pulseDuration", "must not be negative",
               [](const ResourceDisplayer& d) { return d.pulseDuration >= 0.0f; });
    }

private:
    void Pulse();
    void StepCount();
    void StepPulse();
    void SetIconScale(float s);
    void ShowCount(std::int64_t n);

    ResourcePack pack_;
    std::int64_t count_ = -1;
    float displayedCount_ = 0.0f;
    platform::Ref<platform::Animator> animator_;

    bool counting_ = false;
    float countFrom_ = 0.0f;
    double countStart_ = 0.0;

    bool pulsing_ = false;
    double pulseStart_ = 0.0;
};

}  // namespace bistro::economy

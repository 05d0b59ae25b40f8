/*
 * Keeps a label and an icon in step with the last pack given. Set stores the target amount, then
 * UpdateCount either writes it at once or starts a count that Update carries on through StepCount.
 * The icon's swell runs the same way on its own clock, so the two can overlap. Progress is worked
 * out from a start time, not summed per update, so the frame rate does not alter the duration.
 */
#include "economy/display/ResourceDisplayer.h"

#include <algorithm>

#include "economy/MathUtil.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace bistro::economy {

using namespace bistro::platform;

void ResourceDisplayer::OnCreated() {
    animator_ = Ref<Animator>(GetComponent<Animator>());
}

void ResourceDisplayer::Set(const ResourcePack& pack, bool animate) {
    pack_ = pack;
    if (Image* image = icon.Get(); image && pack.resourceInfo)
        image->sprite = pack.resourceInfo->Icon();
    // Must run while count_ still holds the old amount; the -1 of a fresh counter keeps the first
    // Set from pulsing.
    if (count_ >= 0 && count_ != pack.count) Pulse();
    count_ = pack.count;
    UpdateCount(animate);
    // Raised last, so a listener sees the new pack and can replace the sprite assigned above.
    Updated.Raise();
}

void ResourceDisplayer::UpdateCount(bool animate) {
    if (!animate) {
        counting_ = false;
        displayedCount_ = static_cast<float>(count_);
        ShowCount(count_);
        return;
    }
    counting_ = true;
    // Starting from the running value avoids a jump: if 60 arrives while a count from 0 to 100
    // stands at 40, it goes from 40 to 60 over a full animateDuration.
    countFrom_ = displayedCount_;
    countStart_ = app().time().time;
    StepCount();
}

void ResourceDisplayer::StepCount() {
    // A duration of 0 skips the division and gives 1, which ends the count within this call.
    const float t =
        animateDuration > 0.0f
            ? std::clamp(static_cast<float>((app().time().time - countStart_) / animateDuration),
                         0.0f, 1.0f)
            : 1.0f;
    displayedCount_ = countFrom_ + (static_cast<float>(count_) - countFrom_) * t;
    SetText(MathUtil::RoundToInt(displayedCount_));
    if (t >= 1.0f) counting_ = false;
}

void ResourceDisplayer::ShowCount(std::int64_t n) {
    if (Text* label = countText.Get()) label->SetText(MathUtil::GetAbbreviatedString(n));
}

void ResourceDisplayer::SetVisibility(bool visible) {
    sceneObject().SetActive(visible);
}

glm::vec3 ResourceDisplayer::IconPosition() const {
    const SceneObject& o = icon ? icon->sceneObject() : sceneObject();
    const auto placed = PlaceObject(o);
    if (!placed) return glm::vec3(0.0f);
    const RectTransform* rect = o.GetComponent<RectTransform>();
    const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
    // The pivot is a fraction of the rectangle: min (100, 40), size (60, 60) and pivot (0.5, 0.5)
    // give (130, 70).
    return glm::vec3(placed->rect.min + pivot * placed->rect.size(), 0.0f);
}

std::string ResourceDisplayer::Icon() const {
    const Image* image = icon.Get();
    return image ? image->sprite : std::string();
}

void ResourceDisplayer::Pulse() {
    if (Animator* a = animator_.Get()) a->SetTrigger(kPulseTrigger);
    if (pulseScale == 1.0f || !icon) return;
    pulsing_ = true;
    pulseStart_ = app().time().time;
    StepPulse();
}

void ResourceDisplayer::StepPulse() {
    const float t =
        pulseDuration > 0.0f
            ? std::clamp(static_cast<float>((app().time().time - pulseStart_) / pulseDuration),
                         0.0f, 1.0f)
            : 1.0f;
    // With pulseScale 1.2 the icon starts at 1.2, is at 1.1 halfway and ends at 1.
    SetIconScale(pulseScale + (1.0f - pulseScale) * t);
    if (t >= 1.0f) pulsing_ = false;
}

void ResourceDisplayer::SetIconScale(float s) {
    if (Image* image = icon.Get()) image->transform().SetLocalScale(glm::vec3(s, s, 1.0f));
}

void ResourceDisplayer::Update() {
    if (counting_) StepCount();
    if (pulsing_) StepPulse();
}

}  // namespace bistro::economy

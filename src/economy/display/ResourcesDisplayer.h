#pragma once
// The interface's row of resource counters for one carrier (the player's purse, or another
// world's save on a world screen).
//
// The kinds in alwaysShow come first, in that order, even at 0; the carrier's other kinds
// follow in the carrier's order. Counters are made from the template on demand (at most
// maxCount when it is above 0) and never destroyed; spare ones are hidden.
//
// A visible addition to the carrier flies an icon from where it was earned to the counter
// of its kind, and that counter counts up only when the icon lands: until then it is
// pending and keeps its old amount, so the number on screen never runs ahead of the coins.
// Each icon carries the amount the carrier held right after its addition.
//
// The row's uniform scale follows scaleCurve of the number of kinds the carrier holds,
// gliding there (critically damped, scaleDuration) when that number changes.
#include <glm/glm.hpp>
#include <vector>

#include "economy/FlyingResource.h"
#include "economy/IResourceCarrier.h"
#include "economy/ResourceInfo.h"
#include "economy/display/ResourceDisplayer.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace bistro::economy {

class ResourcesDisplayer : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourcesDisplayer";
    static constexpr const char* kCanvasTag = "UICanvas";

    // Holds the IResourceCarrier shown (a ResourceManager or a FakeResourceManager).
    platform::Ref<platform::SceneObject> target;
    std::vector<ResourceInfo*> alwaysShow;
    platform::Ref<ResourceDisplayer> resourceDisplayerTemplate;
    platform::Ref<FlyingResource> flyingResourceTemplate;
    // Fly the counter's own picture rather than the kind's icon.
    bool overrideFlyingResourceIcon = false;
    int maxCount = 0;  // counters; 0 or less: no bound [Limit: none]
    // scale by the number of kinds shown [Limit: none]
    platform::AnimationCurve scaleCurve = platform::AnimationCurve::Constant(0, 1, 1);
    float scaleDuration = 0.25f;  // seconds of game time [Limit: >= 0]
    // In display order; counters placed in the data are used before new ones are made.
    std::vector<platform::Ref<ResourceDisplayer>> resourceDisplayers;
    // One entry per icon still flying to a counter.
    std::vector<platform::Ref<ResourceDisplayer>> pendingResourceDisplayers;
    // The carrier's number of kinds at the last scale update.
    int resourceCount = 0;

    // Found on `target` when created; null without one.
    IResourceCarrier* ResourceCarrier() const;
    float Scale() const;
    void SetScale(float scale);

    void UpdateDisplayers();
    // The scale for resourceCount kinds: at once, or gliding there from the current scale.
    void UpdateScale(bool animate);
    // The counter showing `kind`, or null.
    ResourceDisplayer* FindDisplayer(const ResourceInfo* kind) const;
    // Where rewards of `kind` should fly: the viewport point of its counter's icon, or of the
    // row itself when no counter shows that kind.
    glm::vec3 GetTargetViewportPoint(const ResourceInfo* kind) const;
    bool IsPending(const ResourceDisplayer* counter) const;
    bool IsScaling() const { return scaling_; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("target", &ResourcesDisplayer::target);
        b.Field("alwaysShow", &ResourcesDisplayer::alwaysShow);
        b.Field("resourceDisplayerTemplate", &ResourcesDisplayer::resourceDisplayerTemplate);
        b.Field("flyingResourceTemplate", &ResourcesDisplayer::flyingResourceTemplate);
        b.Field("overrideFlyingResourceIcon", &ResourcesDisplayer::overrideFlyingResourceIcon);
        b.Field("maxCount", &ResourcesDisplayer::maxCount, platform::FieldRange{-1e9, 1000});
        b.Field("scaleCurve", &ResourcesDisplayer::scaleCurve);
        b.Field("scaleDuration", &ResourcesDisplayer::scaleDuration);
        b.Field("resourceDisplayers", &ResourcesDisplayer::resourceDisplayers);
        b.Method("UpdateDisplayers", &ResourcesDisplayer::UpdateDisplayers);
        b.Rule("resourceDisplayerTemplate", "must name the counter to copy",
               [](const ResourcesDisplayer& d) {
                   return static_cast<bool>(d.resourceDisplayerTemplate);
               });
        b.Rule("alwaysShow", "every entry must name a kind", [](const ResourcesDisplayer& d) {
            for (const ResourceInfo* k : d.alwaysShow)
                if (!k) return false;
            return true;
        });
        b.Rule("scaleDuration", "must not be negative",
               [](const ResourcesDisplayer& d) { return d.scaleDuration >= 0.0f; });
    }

private:
    void OnResourceAdded(const ResourcePack& pack, glm::vec3 worldPosition);
    void OnIconLanded(const platform::Ref<ResourceDisplayer>& counter, const ResourcePack& pack);
    ResourceDisplayer* MakeDisplayer();
    glm::vec3 StartViewportPoint(glm::vec3 worldPosition, glm::vec3 fallback) const;

    platform::Ref<platform::Component> carrier_;
    platform::Ref<platform::SceneObject> canvas_;
    std::vector<platform::EventConnection> connections_;
    bool scaling_ = false;
    float scaleTarget_ = 1.0f;
    float scaleVelocity_ = 0.0f;
};

}  // namespace bistro::economy

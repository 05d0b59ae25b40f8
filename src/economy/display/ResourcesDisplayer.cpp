/*
 * Keeps a row of counters in step with a resource carrier and flies an icon to a counter when an
 * amount arrives. The carrier's update event refills the row through UpdateDisplayers; its added
 * event launches an icon and marks the counter as pending, and refills pass over that counter
 * until its icons have landed. OnCreated has to find the carrier before OnEnabled can subscribe to
 * it. The row's scale follows the number of kinds held and is eased in Update.
 */
#include "economy/display/ResourcesDisplayer.h"

#include <algorithm>
#include <cmath>

#include "economy/display/CoordinateChanger.h"
#include "platform/anim/Smoothing.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/visual/Camera.h"

namespace bistro::economy {

using namespace bistro::platform;

namespace {

// Critically damped smoothing only approaches its goal; this close counts as there.
constexpr float kScaleReached = 1e-4f;

bool Contains(const std::vector<ResourceInfo*>& kinds, const ResourceInfo* kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// The handle is to a plain Component, so the interface is cast for at each use; null means there
// is no carrier, and callers check for it.
IResourceCarrier* ResourcesDisplayer::ResourceCarrier() const {
    return dynamic_cast<IResourceCarrier*>(carrier_.Get());
}

// SetScale writes one value to all three axes, so x stands for them all.
float ResourcesDisplayer::Scale() const {
    return transform().localScale().x;
}

void ResourcesDisplayer::SetScale(float scale) {
    transform().SetLocalScale(glm::vec3(scale));
}

void ResourcesDisplayer::OnCreated() {
    if (SceneObject* t = target.Get()) {
        for (const auto& c : t->components()) {
            if (dynamic_cast<IResourceCarrier*>(c.get())) {
                carrier_ = Ref<Component>(c.get());
                break;
            }
        }
    }
    if (!carrier_)
        Log::Warning("ResourcesDisplayer \"{}\": its target holds no resource carrier",
                     sceneObject().name());
    canvas_ = Ref<SceneObject>(app().FindWithTag(kCanvasTag));
}

void ResourcesDisplayer::OnEnabled() {
    // Filling the row can start an eased scale change when the number of kinds differs; the
    // unanimated UpdateScale after it cancels that, so the row appears at its final size.
    UpdateDisplayers();
    UpdateScale(false);
    IResourceCarrier* carrier = ResourceCarrier();
    if (!carrier) return;
    connections_.push_back(carrier->ResourcesUpdated().Connect([this] { UpdateDisplayers(); }));
    connections_.push_back(carrier->ResourceAdded().Connect(
        [this](const ResourcePack& pack, glm::vec3 position) { OnResourceAdded(pack, position); }));
}

void ResourcesDisplayer::OnDisabled() {
    // Icons still in flight no longer hold their counters back, so the refill on the next enable
    // reaches every counter.
    pendingResourceDisplayers.clear();
    connections_.clear();
}

void ResourcesDisplayer::OnDestroyed() {
    connections_.clear();
}

ResourceDisplayer* ResourcesDisplayer::MakeDisplayer() {
    ResourceDisplayer* t = resourceDisplayerTemplate.Get();
    if (!t) return nullptr;
    SceneObject* copy = app().Instantiate(t->sceneObject(), &transform());
    ResourceDisplayer* made =
        copy ? copy->GetComponentInChildren<ResourceDisplayer>(true) : nullptr;
    if (!made) {
        Log::Error("ResourcesDisplayer \"{}\": its counter template could not be copied",
                   sceneObject().name());
        // A copy without a counter in it would otherwise stay behind as a child of the row.
        if (copy) app().Destroy(copy);
    }
    return made;
}

// Builds the wanted order from two lists: the alwaysShow kinds, even at 0, then the other held
// kinds in the carrier's order. With alwaysShow {A} and {B, A, C} held, the row reads A, B, C.
void ResourcesDisplayer::UpdateDisplayers() {
    IResourceCarrier* carrier = ResourceCarrier();
    const std::vector<ResourcePack> held =
        carrier ? carrier->Resources() : std::vector<ResourcePack>{};

    std::vector<ResourcePack> first;
    first.reserve(alwaysShow.size());
    for (ResourceInfo* kind : alwaysShow)
        first.emplace_back(kind, carrier ? carrier->GetResourceCount(kind) : 0);
    std::vector<ResourcePack> second;
    for (const ResourcePack& p : held)
        if (!Contains(alwaysShow, p.resourceInfo)) second.push_back(p);

    // Counters whose objects are gone (destroyed with a scene part) are dropped first.
    std::erase_if(resourceDisplayers, [](const Ref<ResourceDisplayer>& r) { return !r; });
    const int existing = static_cast<int>(resourceDisplayers.size());
    int missing = static_cast<int>(first.size() + second.size()) - existing;
    // With 2 counters, 5 packs and a maxCount of 4, min(3, 4 - 2) = 2 are made. A maxCount of 0 or
    // less sets no limit, and a negative result makes none.
    if (maxCount > 0) missing = std::min(missing, maxCount - existing);
    for (int i = 0; i < missing; ++i) {
        ResourceDisplayer* made = MakeDisplayer();
        if (!made) break;
        resourceDisplayers.emplace_back(made);
    }

    for (std::size_t i = 0; i < resourceDisplayers.size(); ++i) {
        ResourceDisplayer* counter = resourceDisplayers[i].Get();
        // An icon is on its way here: the counter keeps its old amount until OnIconLanded sets the
        // new one.
        if (IsPending(counter)) continue;
        // Counters past the end of both lists get no pack and are hidden, not destroyed, so a
        // later refill can use them again.
        const ResourcePack* pack = i < first.size()                   ? &first[i]
                                   : i - first.size() < second.size() ? &second[i - first.size()]
                                                                      : nullptr;
        // Shown before it is set, so that helpers on a new counter hear its first Set.
        counter->SetVisibility(pack != nullptr);
        if (pack) counter->Set(*pack, false);
    }

    // Counts what the carrier lists, not the counters shown: an alwaysShow kind missing from that
    // list does not affect the scale.
    const int kinds = static_cast<int>(held.size());
    if (kinds != resourceCount) {
        // Aims at the scale for the new number of kinds, as the row shown on enable would.
        resourceCount = kinds;
        UpdateScale(true);
    }
}

void ResourcesDisplayer::UpdateScale(bool animate) {
    // Each call starts from rest towards the new target, and an unanimated one also stops an ease
    // in progress.
    scaleTarget_ = scaleCurve.Evaluate(static_cast<float>(resourceCount));
    scaleVelocity_ = 0.0f;
    scaling_ = animate && Scale() != scaleTarget_;
    if (!animate) SetScale(scaleTarget_);
}

void ResourcesDisplayer::Update() {
    if (!scaling_) return;
    float s = Smoothing::SmoothDamp(Scale(), scaleTarget_, scaleVelocity_, scaleDuration,
                                    Smoothing::kNoSpeedLimit, app().time().deltaTime);
    // Snapping to the target is what ends the ease; without it the flag could stay up and the
    // scale be rewritten every frame.
    if (std::abs(s - scaleTarget_) <= kScaleReached) {
        s = scaleTarget_;
        scaling_ = false;
    }
    SetScale(s);
}

// The list holds one entry per flying icon, so a counter can be in it several times and is pending
// while at least one is left.
bool ResourcesDisplayer::IsPending(const ResourceDisplayer* counter) const {
    return std::any_of(pendingResourceDisplayers.begin(), pendingResourceDisplayers.end(),
                       [counter](const Ref<ResourceDisplayer>& r) { return r.Get() == counter; });
}

ResourceDisplayer* ResourcesDisplayer::FindDisplayer(const ResourceInfo* kind) const {
    for (const Ref<ResourceDisplayer>& r : resourceDisplayers) {
        ResourceDisplayer* counter = r.Get();
        // A hidden counter still holds its last pack, so without the activeSelf check it could be
        // found for a kind that is no longer shown.
        if (counter && counter->sceneObject().activeSelf() && counter->Pack().resourceInfo == kind)
            return counter;
    }
    return nullptr;
}

glm::vec3 ResourcesDisplayer::GetTargetViewportPoint(const ResourceInfo* kind) const {
    if (const ResourceDisplayer* counter = FindDisplayer(kind))
        return CoordinateChanger::ToViewportPosition(canvas_.Get(), counter->IconPosition());
    // With no visible counter for the kind, the target is the row's own pivot, or the origin if
    // the row cannot be placed.
    glm::vec3 own(0.0f);
    if (auto placed = PlaceObject(sceneObject())) {
        const RectTransform* rect = GetComponent<RectTransform>();
        const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
        own = glm::vec3(placed->rect.min + pivot * placed->rect.size(), 0.0f);
    }
    return CoordinateChanger::ToViewportPosition(canvas_.Get(), own);
}

glm::vec3 ResourcesDisplayer::StartViewportPoint(glm::vec3 worldPosition,
                                                 glm::vec3 fallback) const {
    const Camera* camera = Camera::main(app());
    // OnResourceAdded passes the target as the fallback, so without a camera the icon starts where
    // it is to land.
    if (!camera) return fallback;
    const glm::vec3 v = camera->WorldToViewportPoint(worldPosition);
    // The icon flies across the screen; its depth in the world means nothing there.
    return {v.x, v.y, 0.0f};
}

void ResourcesDisplayer::OnResourceAdded(const ResourcePack& pack, glm::vec3 worldPosition) {
    ResourceDisplayer* counter = FindDisplayer(pack.resourceInfo);
    // Without a visible counter there is nowhere to fly to, and nothing is marked as pending.
    if (!counter) return;
    // The callback runs when the icon lands, so it carries its own copy of the pack, and handles
    // in place of pointers because the row or the counter may be destroyed during the flight.
    const ResourcePack landed = pack;
    const glm::vec3 target =
        CoordinateChanger::ToViewportPosition(canvas_.Get(), counter->IconPosition());
    const Ref<ResourceDisplayer> counterRef(counter);
    const Ref<ResourcesDisplayer> self(this);
    FlyingResource* icon =
        FlyingResource::Create(flyingResourceTemplate.Get(), pack.resourceInfo,
                               ViewportPoint{StartViewportPoint(worldPosition, target)}, target,
                               [self, counterRef, landed] {
                                   if (ResourcesDisplayer* row = self.Get())
                                       row->OnIconLanded(counterRef, landed);
                               });
    if (!icon) {
        // Nothing to watch land: the counter catches up at once rather than wait forever.
        counter->Set(landed, true);
        return;
    }
    // Marked only once an icon exists, since it is the landing that takes the mark off.
    pendingResourceDisplayers.push_back(counterRef);
    // The counter's sprite may have been replaced by a listener of Updated; copying it makes the
    // flying icon match what the counter shows.
    if (overrideFlyingResourceIcon) icon->SetIcon(counter->Icon());
}

void ResourcesDisplayer::OnIconLanded(const Ref<ResourceDisplayer>& counterRef,
                                      const ResourcePack& pack) {
    ResourceDisplayer* counter = counterRef.Get();
    if (!counter) return;
    // Set while the counter is still marked, so the amount counts up visibly before a refill may
    // touch it.
    counter->Set(pack, true);
    auto it =
        std::find_if(pendingResourceDisplayers.begin(), pendingResourceDisplayers.end(),
                     [counter](const Ref<ResourceDisplayer>& r) { return r.Get() == counter; });
    // Removes one entry only: with two icons on their way, the first landing leaves the counter
    // pending and the second allows the refill. There may be no entry if the row was disabled
    // during the flight.
    if (it != pendingResourceDisplayers.end()) pendingResourceDisplayers.erase(it);
    // A row that was switched off in the meantime stopped following the carrier; it catches
    // up when switched on again.
    if (!IsPending(counter) && isActiveAndEnabled()) UpdateDisplayers();
}

}  // namespace bistro::economy

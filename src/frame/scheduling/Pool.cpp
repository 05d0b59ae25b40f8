/*
 * Keeps a queue of reusable instances for each template and a per-application map from template to
 * pool. GetPool finds or builds the pool, Grow fills it with copies, and Take pops the front of
 * the queue, growing only when no live entry is left. An instance comes back through FreedEvent,
 * which leads to OnFreed and the back of the queue. Its free_ flag guards against queueing it
 * twice, and Update later moves inactive returns under the pool.
 */
#include "frame/scheduling/Pool.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    Pool::PoolMap pools;
};
Statics& S() {
    return Application::Current().State<Statics>();
}

std::uint64_t KeyOf(const PooledComponent& t) {
    const HandleId id = t.handle();
    // Index 3 with generation 2 gives 0x300000002. Including the generation keeps a reused index
    // from matching the pool of an earlier template.
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

// The copy's counterpart of the template component: same dynamic class on the copied object.
PooledComponent* CounterpartOn(SceneObject& copy, const PooledComponent& original) {
    for (const auto& c : copy.components()) {
        const auto& candidate = *c;
        // An exact type match, so a base or derived component on the same object is not mistaken
        // for the counterpart; it also makes the downcast valid. With two components of the same
        // class, the first one wins.
        if (typeid(candidate) == typeid(original)) return static_cast<PooledComponent*>(c.get());
    }
    return nullptr;
}
}  // namespace

const Pool::PoolMap& Pool::pools() {
    return S().pools;
}

Pool* Pool::GetPool(PooledComponent* poolTemplate) {
    return GetPool(poolTemplate, std::nullopt);
}

Pool* Pool::GetPool(PooledComponent* poolTemplate, int count) {
    return GetPool(poolTemplate, std::optional<int>(count));
}

Pool* Pool::GetPool(PooledComponent* poolTemplate, std::optional<int> count) {
    if (!poolTemplate) {
        Log::Error("Pool: no template given");
        return nullptr;
    }
    PoolMap& map = S().pools;
    const std::uint64_t key = KeyOf(*poolTemplate);
    if (auto it = map.find(key); it != map.end()) {
        if (Pool* p = it->second.Get()) return p;
        map.erase(it);  // its scene was unloaded
    }
    Application& app = Application::Current();
    Scene* scene = app.activeScene();
    SceneObject* o = (scene ? *scene : app.survivorScene())
                         .CreateObject("Pool-" + poolTemplate->sceneObject().name());
    Pool* pool = o->AddComponent<Pool>();
    pool->poolTemplate = Ref<PooledComponent>(poolTemplate);
    // Registered before growing: a new instance's hooks may already ask for this pool.
    map[key] = Ref<Pool>(pool);
    // A count of 0 leaves the pool empty until the first Take grows it.
    pool->Grow(count.value_or(poolTemplate->initialPoolSize));
    return pool;
}

void Pool::Grow(int n) {
    PooledComponent* t = poolTemplate.Get();
    if (!t) {
        Log::Error("Pool '{}': its template is gone", sceneObject().name());
        return;
    }
    // The callback holds Refs, not raw pointers, so it does nothing once the pool or the instance
    // is gone.
    const Ref<Pool> self(this);
    for (int i = 0; i < n; ++i) {
        SceneObject* copy = app().Instantiate(t->sceneObject(), &transform());
        PooledComponent* instance = copy ? CounterpartOn(*copy, *t) : nullptr;
        if (!instance) {
            Log::Error("Pool '{}': could not copy template '{}'", sceneObject().name(),
                       t->sceneObject().name());
            if (copy) app().Destroy(copy);
            return;
        }
        copy->SetName(fmt::format("{} {}", t->sceneObject().name(), ++madeCount_));
        const Ref<PooledComponent> ref(instance);
        connections_.push_back(instance->FreedEvent.Connect([self, ref] {
            Pool* p = self.Get();
            PooledComponent* c = ref.Get();
            if (p && c) p->OnFreed(*c);
        }));
        instance->ObjectInitiated();
        // FreedEvent must be connected by now: deactivating a live copy is what frees it into the
        // queue.
        copy->SetActive(false);
        // A copy of an inactive template was never live, so no disable reported it free.
        if (ref && !instance->free_) OnFreed(*instance);
    }
}

PooledComponent* Pool::Take(bool enable) {
    auto popLive = [this]() -> PooledComponent* {
        while (!objects.empty()) {
            PooledComponent* c = objects.front().Get();
            objects.pop_front();
            // Entries destroyed, or about to be, while they waited are dropped for good.
            if (c && !c->sceneObject().isDestroyQueued()) return c;
        }
        return nullptr;
    };
    PooledComponent* instance = popLive();
    if (!instance) {
        const PooledComponent* t = poolTemplate.Get();
        // An initialPoolSize of 0 still grows by one, otherwise Take would come back empty; a size
        // of 8 grows by 8.
        Grow(std::max(1, t ? t->initialPoolSize : 1));
        instance = popLive();
    }
    if (!instance) return nullptr;
    // Cleared before activation: if an enable hook deactivates the instance at once, OnFreed must
    // not take it for one already queued.
    instance->free_ = false;
    // Taken before the deferred re-parenting: it must stay where its new user puts it.
    std::erase_if(disabledObjects,
                  [instance](const Ref<PooledComponent>& r) { return r == instance; });
    if (enable) instance->sceneObject().SetActive(true);
    return instance;
}

void Pool::OnFreed(PooledComponent& instance) {
    // Freed twice without being taken (a finished effect that is then deactivated): queue once.
    if (instance.free_) return;
    instance.free_ = true;
    objects.emplace_back(&instance);
    disabledObjects.emplace_back(&instance);
}

void Pool::Update() {
    if (disabledObjects.empty()) return;
    // Moved out first, so an instance freed during the loop goes into a fresh list and not the one
    // being walked.
    auto freed = std::move(disabledObjects);
    disabledObjects.clear();
    for (auto& r : freed) {
        PooledComponent* c = r.Get();
        // An instance taken again or freed while still active keeps its current parent.
        if (!c || c->sceneObject().activeSelf() || c->sceneObject().isDestroyQueued()) continue;
        if (c->transform().parent() != &transform()) c->transform().SetParent(&transform(), false);
    }
}

}  // namespace bistro::frame

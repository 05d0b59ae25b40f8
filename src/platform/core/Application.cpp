/*
 * Runs the frame loop and owns the scenes, systems, sequences and saved preferences that it
 * drives. A frame advances the clocks, takes fixed physics steps, updates components, draws, and
 * only then frees what was destroyed and switches scenes. Destroy and LoadScene act at once
 * between frames, but during a frame they are queued, and Destroy also waits while a HookScope is
 * open. Refs guard most walks over components and objects, because a hook may destroy what comes
 * next. A component gets its first activation from FlushStarts before it receives a tick.
 */
#include "platform/core/Application.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/Toast.h"

namespace bistro::platform {

// Components that override one per-frame hook, kept in execution order
// (class order, then creation order). Removal leaves a hole so that indices stay
// valid while the list is being run; holes are compacted before the next run.
class TickList {
public:
    // kind selects the slot of Component::tickIndex_ that this list owns: 0 for Update, 1 for
    // LateUpdate, 2 for PhysicsStep, matching the constructor and RegisterTicks.
    explicit TickList(int kind) : kind_(kind) {}

    void Add(Component& c) {
        // The index must always match the component's place in items_, because Remove uses it
        // instead of searching.
        c.tickIndex_[kind_] = static_cast<int>(items_.size());
        items_.push_back(&c);
        unsorted_ = true;
    }
    void Remove(Component& c) {
        int i = c.tickIndex_[kind_];
        if (i < 0) return;
        items_[static_cast<std::size_t>(i)] = nullptr;
        c.tickIndex_[kind_] = -1;
        ++holes_;
    }

    template <class F>
    void Run(std::uint8_t bit, F&& call) {
        Prepare();
        // The count is fixed up front, so a component added by a hook during the run waits for the
        // next run. Access by index also survives items_ growing meanwhile.
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = items_[i];
            // Null marks a component removed earlier in this run. One not yet started is passed
            // over until FlushStarts has called OnFirstActivated on it.
            if (!c || !c->started_) continue;
            call(*c);
            // The base hook clears the bit: the class does not tick, so stop asking.
            if (!(c->overrides_ & bit) && items_[i] == c) Remove(*c);
        }
    }
    std::size_t size() const { return items_.size() - holes_; }

private:
    // Must not be called during a run, since it moves entries.
    void Prepare() {
        if (holes_ > 0) {
            items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
            holes_ = 0;
            // Compaction shifts entries, so their stored indices are stale. Marking the list
            // unsorted forces the renumbering below.
            unsorted_ = true;
        }
        if (unsorted_) {
            std::stable_sort(items_.begin(), items_.end(),
                             [](const Component* a, const Component* b) {
                                 // Lower execution order runs first; equal orders fall back to
                                 // creation order. The same rule is used by ActivateScene, so
                                 // activation and ticks agree.
                                 if (a->executionOrder_ != b->executionOrder_)
                                     return a->executionOrder_ < b->executionOrder_;
                                 return a->creationSeq_ < b->creationSeq_;
                             });
            for (std::size_t i = 0; i < items_.size(); ++i)
                items_[i]->tickIndex_[kind_] = static_cast<int>(i);
            unsorted_ = false;
        }
    }

    int kind_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    bool unsorted_ = false;
};

namespace {
Application* g_current = nullptr;
}

HookScope::HookScope(Application& app) : app_(app) {
    // While the depth is above zero, Destroy queues its target instead of freeing objects that a
    // running hook may still be using.
    ++app_.hookDepth_;
}

HookScope::~HookScope() {
    if (--app_.hookDepth_ == 0 && !app_.inFrame_ && !app_.flushingDestroys_) {
        // Destroy hooks may destroy more: keep deferring until the queue is empty.
        app_.flushingDestroys_ = true;
        // Holds the depth above zero during the flush. The scopes opened by DestroyObjectNow then
        // go from 1 to 2 and back, never to 0, so they do not start a second flush.
        ++app_.hookDepth_;
        app_.FlushDestroys();
        --app_.hookDepth_;
        app_.flushingDestroys_ = false;
    }
}

Application::Application(AppConfig config)
    : config_(std::move(config)),
      clock_(std::move(config_.clock)),
      prefs_(std::move(config_.prefs)),
      random_(config_.seed),
      sequences_(std::make_unique<SequenceScheduler>(time_)),
      updateList_(std::make_unique<TickList>(0)),
      lateList_(std::make_unique<TickList>(1)),
      physicsList_(std::make_unique<TickList>(2)) {
    assert(!g_current && "one Application at a time");
    g_current = this;
    // A config without a clock gets the system clock, and one without preferences gets a store
    // that lives only in memory.
    if (!clock_) clock_ = std::make_unique<SystemWallClock>();
    if (!prefs_) prefs_ = PrefsStore::InMemory();
    assets_ = std::make_unique<AssetDatabase>(config_.dataDir.empty() ? std::filesystem::path()
                                                                      : config_.dataDir / "assets");
    survivors_ = std::make_unique<Scene>(*this, "Survivors", -1);
    // SwitchTo never activates or unloads this scene, so it is marked active here, and objects
    // moved into it live on across loads.
    survivors_->activated_ = true;
    survivors_->survivor_ = true;
    AddSystem(std::make_unique<PhysicsWorld>());
}

Application::~Application() {
    // Components see a normal unload (disable, destroy) so that they can save what they own.
    for (auto& s : scenes_) UnloadScene(*s);
    scenes_.clear();
    UnloadScene(*survivors_);
    // The unloads above run component hooks that may still use sequences, so the scheduler goes
    // only after them. The systems go later still, as UnloadScene calls each of them.
    sequences_.reset();
    survivors_.reset();
    // A load still held by its caller must not free its scene after the application.
    for (auto& load : asyncLoads_) load->scene_.reset();
    asyncLoads_.clear();
    systems_.clear();
    // One at a time from the back: a destructor may still fetch state.
    while (!states_.empty()) {
        // The entry is moved out and popped before it is released, so states_ is consistent while
        // the destructor runs.
        std::shared_ptr<void> last = std::move(states_.back());
        states_.pop_back();
        last.reset();
    }
    assets_.reset();
    g_current = nullptr;
}

std::size_t Application::NextStateSlot() {
    // The counter is shared by the whole process, so a slot number is not handed out twice, even
    // to successive applications.
    static std::atomic<std::size_t> next{0};
    return next++;
}

Application& Application::Current() {
    assert(g_current && "no Application");
    return *g_current;
}

bool Application::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------- frames

void Application::Frame(float unscaledDelta) {
    inFrame_ = true;
    // Counted at the start, so that a sequence started between frames (at boot, from a
    // test) waiting for the next frame resumes in the coming one.
    ++time_.frameCount;
    // A scene activated here is unloaded and started inside the frame, ahead of the time update,
    // so its components take part in this same frame.
    ProcessAsyncLoads();

    // A negative duration counts as zero, so the clocks never run backwards.
    const float unscaled = std::max(0.0f, unscaledDelta);
    time_.unscaledDeltaTime = unscaled;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup += unscaled;
    clock_->Advance(unscaled);
    // Holding game time or a timeScale of 0 stops deltaTime but not the unscaled clocks. A
    // negative timeScale counts as 0.
    const float scale = gameTimeHeld() ? 0.0f : std::max(0.0f, time_.timeScale);
    // The cap applies before the scale, so with a timeScale of 2 game time can advance by up to
    // twice kMaximumDeltaTime in a frame.
    const float frameDelta = std::min(unscaled, Time::kMaximumDeltaTime) * scale;
    time_.deltaTime = frameDelta;
    time_.time += frameDelta;

    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnInput();

    // Fixed physics steps in game time; a stall is clamped so it cannot spiral.
    const float fixed = time_.fixedDeltaTime;
    // A fixed step of zero or less turns physics steps off and also avoids dividing by zero below.
    if (fixed > 0.0f) {
        physicsAccumulator_ += frameDelta;
        const int maxSteps = static_cast<int>(std::ceil(Time::kMaximumDeltaTime / fixed));
        int steps = 0;
        // The small tolerance stops rounding from putting off a step that is due. With a step of
        // 0.02 and 0.05 accumulated, two steps run and 0.01 is carried to the next frame.
        while (physicsAccumulator_ + 1e-7 >= fixed && steps < maxSteps) {
            physicsAccumulator_ -= fixed;
            ++steps;
            time_.inPhysicsStep = true;
            time_.deltaTime = fixed;
            time_.fixedTime += fixed;
            // Inside a step (and its trigger notifications) game time is the step's time.
            const double frameTime = time_.time;
            time_.time = time_.fixedTime;
            // Flushed in every step, so a component enabled by an earlier step is started before
            // its first PhysicsStep.
            FlushStarts();
            physicsList_->Run(Component::kTickPhysics, [](Component& c) { c.PhysicsStep(); });
            for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(fixed);
            ++time_.physicsStepCount;
            sequences_->Tick(SequencePhase::AfterPhysicsStep);
            time_.inPhysicsStep = false;
            // Back to the frame's own values, which the updates and sequences after the physics
            // loop expect.
            time_.deltaTime = frameDelta;
            time_.time = frameTime;
        }
        // When the step limit is reached, at most one step of backlog is kept: with a step of
        // 0.02, a remainder of 0.09 becomes 0.02. The rest is dropped, and fixedTime falls behind
        // game time.
        if (steps == maxSteps) physicsAccumulator_ = std::min<double>(physicsAccumulator_, fixed);
    }

    FlushStarts();
    updateList_->Run(Component::kTickUpdate, [](Component& c) { c.Update(); });
    sequences_->Tick(SequencePhase::AfterUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAfterUpdate(frameDelta);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate(frameDelta);
    // Components enabled during the update, by sequences or by systems get their first activation
    // before their first LateUpdate.
    FlushStarts();
    lateList_->Run(Component::kTickLate, [](Component& c) { c.LateUpdate(); });
    // These sequences resume before drawing, so their changes show in this frame's picture.
    sequences_->Tick(SequencePhase::EndOfFrame);
    if (config_.drawsFrames) {
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    }
    // Objects destroyed during the frame last until here, so they can still be drawn once. Systems
    // get OnEndOfFrame after they are gone.
    FlushDestroys();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame();

    if (pendingLoadIndex_ >= 0) {
        int index = pendingLoadIndex_;
        // Cleared before building, so that a load requested by the new scene's hooks is kept for
        // the next frame. Several requests in one frame share this index, and the last wins.
        pendingLoadIndex_ = -1;
        std::string error;
        if (auto scene = BuildScene(index, error)) {
            SwitchTo(std::move(scene));
        } else {
            Log::Error("{}", error);
        }
    }

    inFrame_ = false;

    if (config_.autosaveSeconds > 0.0) {
        // Counts unscaled time, so autosaves continue while game time is held.
        autosaveTimer_ += unscaled;
        if (autosaveTimer_ >= config_.autosaveSeconds) {
            // Reset before SaveNow, which moves the timer forward again when a save fails so that
            // the retry comes sooner.
            autosaveTimer_ = 0.0;
            {
                // The inner block closes this scope before saving, so objects destroyed by
                // OnAutosave have run their own hooks by then and what those write is saved too.
                HookScope hooks(*this);
                ForEachComponent([](Component& c) { c.OnAutosave(); });
            }
            SaveNow();
        }
    }
}

void Application::FlushStarts() {
    // OnFirstActivated may enable more components. They join a fresh list, and the loop goes on
    // until none is left.
    while (!pendingStarts_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStarts_);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even when the component is skipped below; otherwise QueueStart would refuse
            // it for good.
            c->startQueued_ = false;
            // Not live any more: the next enable queues it again.
            if (c->started_ || c->destroyed_ || !c->live_) continue;
            c->started_ = true;
            c->OnFirstActivated();
        }
    }
}

void Application::QueueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.emplace_back(&c);
}

void Application::RegisterTicks(Component& c) {
    // A component already listed has an index of 0 or more, so registering twice adds nothing.
    if ((c.overrides_ & Component::kTickUpdate) && c.tickIndex_[0] < 0) updateList_->Add(c);
    if ((c.overrides_ & Component::kTickLate) && c.tickIndex_[1] < 0) lateList_->Add(c);
    if ((c.overrides_ & Component::kTickPhysics) && c.tickIndex_[2] < 0) physicsList_->Add(c);
}

void Application::UnregisterTicks(Component& c) {
    updateList_->Remove(c);
    lateList_->Remove(c);
    physicsList_->Remove(c);
}

// ---------------------------------------------------------------- scenes

void Application::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a known name again replaces its builder but keeps its build index.
    if (builders_.find(name) == builders_.end()) sceneOrder_.push_back(name);
    builders_[name] = std::move(builder);
}

int Application::BuildIndexOf(const std::string& name) const {
    auto it = std::find(sceneOrder_.begin(), sceneOrder_.end(), name);
    return it == sceneOrder_.end() ? -1 : static_cast<int>(it - sceneOrder_.begin());
}

bool Application::LoadScene(const std::string& name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        const std::string error = "scene '" + name + "' is not in the scene list";
        Log::Error("{}", error);
        SceneLoadFailed.Raise(error);
        return false;
    }
    return LoadScene(index);
}

bool Application::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneOrder_.size())) {
        Log::Error("scene build index {} is outside the scene list", buildIndex);
        return false;
    }
    if (inFrame_) {
        // Inside a frame, true means only that the load was accepted. The scene is built after
        // drawing, and a failure then shows up in the log and SceneLoadFailed.
        pendingLoadIndex_ = buildIndex;
        return true;
    }
    std::string error;
    // Built before anything is unloaded, so a failed load leaves the current scene running.
    auto scene = BuildScene(buildIndex, error);
    if (!scene) {
        Log::Error("{}", error);
        return false;
    }
    SwitchTo(std::move(scene));
    return true;
}

std::shared_ptr<AsyncSceneLoad> Application::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncSceneLoad>();
    op->sceneName_ = name;
    op->buildIndex_ = BuildIndexOf(name);
    if (op->buildIndex_ < 0) {
        // An unknown name still yields an operation, already done and carrying its error, so
        // callers need no null check.
        op->error_ = "scene '" + name + "' is not in the scene list";
        Log::Error("{}", op->error_);
        SceneLoadFailed.Raise(op->error_);
        op->done_ = true;
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

void Application::CancelSceneLoad(const std::shared_ptr<AsyncSceneLoad>& load) {
    if (!load || load->done_) return;
    auto it = std::find(asyncLoads_.begin(), asyncLoads_.end(), load);
    // A load whose activation has begun is no longer in the list, so cancelling it from a hook of
    // the new scene does nothing.
    if (it == asyncLoads_.end()) return;
    asyncLoads_.erase(it);
    load->scene_.reset();  // built but never activated: no hook ran on its objects
    load->error_ = "cancelled";
    load->done_ = true;
}

void Application::ProcessAsyncLoads() {
    // One load at a time, one step per frame: build, then activate when allowed.
    if (asyncLoads_.empty()) return;
    // A copy of the pointer keeps the operation alive after it leaves the list, even if its caller
    // has let go of it.
    auto op = asyncLoads_.front();
    if (!op->started_) {
        op->started_ = true;
        op->scene_ = BuildScene(op->buildIndex_, op->error_);
        if (!op->scene_) {
            Log::Error("{}", op->error_);
            op->done_ = true;
            asyncLoads_.erase(asyncLoads_.begin());
            return;
        }
        // Progress rests at 0.9 while the built scene waits for activation, which comes in the
        // next frame at the earliest.
        op->progress_ = 0.9f;
        return;
    }
    // A load that may not activate yet stays at the front and holds back those queued behind it.
    if (!op->allowSceneActivation) return;
    asyncLoads_.erase(asyncLoads_.begin());
    op->progress_ = 1.0f;
    SwitchTo(std::move(op->scene_));
    // Set only after the switch, so whoever sees done_ without an error finds the new scene active
    // and its first hooks run.
    op->done_ = true;
}

std::unique_ptr<Scene> Application::BuildScene(int buildIndex, std::string& error) {
    // The index is not checked here; callers must pass one inside sceneOrder_.
    const std::string& name = sceneOrder_[static_cast<std::size_t>(buildIndex)];
    auto scene = std::make_unique<Scene>(*this, name, buildIndex);
    Status st = builders_[name](*scene);
    if (!st.ok()) {
        error = "scene '" + name + "' failed to load: " + st.error();
        SceneLoadFailed.Raise(error);
        // Its objects never ran a hook; drop them quietly.
        return nullptr;
    }
    return scene;
}

void Application::SwitchTo(std::unique_ptr<Scene> scene) {
    // Moved aside first, so activeScene returns null while the old scenes run their unload hooks.
    auto old = std::move(scenes_);
    scenes_.clear();
    for (auto& s : old) UnloadScene(*s);
    old.clear();
    scenes_.push_back(std::move(scene));
    Scene& s = *scenes_.back();
    ActivateScene(s);
    SceneLoaded.Raise(s);
}

Scene& Application::CreateScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(*this, name, -1);
    scene->activated_ = true;
    // Added at the back beside the loaded scenes, which makes it the activeScene.
    scenes_.push_back(std::move(scene));
    return *scenes_.back();
}

void Application::ActivateScene(Scene& scene) {
    HookScope hooks(*this);
    scene.activated_ = true;
    // Every created and enabled call in execution order, then every first activation.
    std::vector<Component*> all;
    for (const auto& o : scene.objects_) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components_) all.push_back(c.get());
    }
    std::stable_sort(all.begin(), all.end(), [](const Component* a, const Component* b) {
        if (a->executionOrder_ != b->executionOrder_)
            return a->executionOrder_ < b->executionOrder_;
        return a->creationSeq_ < b->creationSeq_;
    });
    std::vector<Ref<Component>> refs(all.begin(), all.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        // Checked again because an earlier hook in this loop may have destroyed the component or
        // deactivated its object.
        if (!c || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
        // A disabled component on an active object is still created, but it does not go live until
        // it is enabled.
        c->EnsureCreated();
        if (c->enabled_ && c->owner_->activeInHierarchy()) c->SetLive(true);
    }
    // Start hooks run at the first scene activation only, between the enabling of all components
    // and their first activation.
    RunStartHooks();
    FlushStarts();
}

void Application::UnloadScene(Scene& scene) {
    HookScope hooks(*this);
    // Systems hear of the unload while the scene's objects are still whole.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloading(scene);
    std::vector<Ref<SceneObject>> roots;
    for (Transform* t : scene.roots_) roots.emplace_back(&t->sceneObject());
    // Every hook of the scene runs before any object is freed, so a component that saves
    // what it owns when destroyed can still read the objects it refers to.
    for (auto& r : roots) {
        // This pass only runs the hooks. The loop below frees the same objects without repeating
        // them, since their components are already marked destroyed.
        if (SceneObject* o = r.Get()) DestroyObjectNow(o, /*release=*/false);
    }
    // Objects created by OnDestroyed hooks of this scene go too.
    while (!scene.roots_.empty()) DestroyObjectNow(&scene.roots_.back()->sceneObject());
    scene.objects_.clear();
}

Scene* Application::activeScene() const {
    return scenes_.empty() ? nullptr : scenes_.back().get();
}

std::vector<Scene*> Application::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    if (survivors_) out.push_back(survivors_.get());
    return out;
}

void Application::KeepAcrossLoads(SceneObject& object) {
    // Only a root can be kept, so a child is taken from its parent first; otherwise it would go
    // with the parent's scene.
    if (object.transform().parent()) object.transform().SetParent(nullptr, true);
    if (&object.scene() == survivors_.get()) return;
    std::vector<SceneObject*> subtree;
    std::vector<Transform*> stack{&object.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->sceneObject());
        for (Transform* c : t->children()) stack.push_back(c);
    }
    // The whole subtree changes owner, not just the top object, because each scene owns its
    // objects in one flat list.
    for (SceneObject* o : subtree) survivors_->Adopt(o->scene_->Release(o));
    survivors_->roots_.push_back(&object.transform());
}

// ---------------------------------------------------------------- objects

void Application::Destroy(SceneObject* object) {
    if (!object || object->destroyQueued_) return;
    // With no frame or hook running, the object is freed before this returns, and the caller's
    // pointer is dead.
    if (!inFrame_ && hookDepth_ == 0) {
        DestroyObjectNow(object);
        return;
    }
    // The mark makes a second Destroy do nothing and hides the object from Find and FindWithTag
    // until it is freed.
    object->destroyQueued_ = true;
    pendingObjectDestroys_.emplace_back(object);
}

void Application::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    if (!inFrame_ && hookDepth_ == 0) {
        DestroyComponentNow(component);
        return;
    }
    component->destroyQueued_ = true;
    pendingComponentDestroys_.emplace_back(component);
}

void Application::FlushDestroys() {
    // Hooks may queue more destroys, so this repeats until both lists are empty. A component
    // already freed with its object reads as null and is skipped.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(pendingComponentDestroys_);
        for (auto& r : comps) {
            if (Component* c = r.Get()) DestroyComponentNow(c);
        }
        std::vector<Ref<SceneObject>> objs;
        objs.swap(pendingObjectDestroys_);
        for (auto& r : objs) {
            if (SceneObject* o = r.Get()) DestroyObjectNow(o);
        }
    }
}

void Application::DestroyObjectNow(SceneObject* object, bool release) {
    HookScope hooks(*this);
    std::vector<SceneObject*> subtree;
    std::vector<Transform*> stack{&object->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(&t->sceneObject());
        // Pushed in reverse so that siblings come off the stack in order: children A and B give A,
        // A's descendants, then B.
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    std::vector<Ref<SceneObject>> refs(subtree.begin(), subtree.end());
    for (SceneObject* o : subtree) o->destroyQueued_ = true;
    // Disable everything first, then destroy: OnDisabled of all before any OnDestroyed.
    object->RefreshActivation();
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.Get();
            if (!c || c->destroyed_) continue;
            c->SetLive(false);
            bool wasCreated = c->created_;
            // Set before the hook runs, so that destroying the component again from inside it
            // cannot call OnDestroyed twice.
            c->destroyed_ = true;
            UnregisterTicks(*c);
            c->RunDestroyed(wasCreated);
        }
    }
    // A hook may have freed the root already, in which case nothing is left to detach.
    SceneObject* root = refs.front().Get();
    if (!root || !release) return;
    if (Transform* p = root->transform_.parent_) {
        p->DetachChild(&root->transform_);
        root->transform_.parent_ = nullptr;
    } else {
        auto& roots = root->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &root->transform_), roots.end());
    }
    // Release children before parents is not needed: the whole subtree goes at once.
    std::vector<std::unique_ptr<SceneObject>> doomed;
    // Every object leaves its scene's list before the first destructor runs.
    for (auto& r : refs) {
        if (SceneObject* o = r.Get()) doomed.push_back(o->scene_->Release(o));
    }
    doomed.clear();
}

void Application::DestroyComponentNow(Component* c) {
    HookScope hooks(*this);
    SceneObject* owner = c->owner_;
    if (!c->destroyed_) {
        c->SetLive(false);
        bool wasCreated = c->created_;
        c->destroyed_ = true;
        UnregisterTicks(*c);
        c->RunDestroyed(wasCreated);
    }
    owner->scene_->Unregister(*c);
    auto& list = owner->components_;
    // Searched after the hooks, since they may have changed the owner's component list.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

SceneObject* Application::FindWithTag(const std::string& tag) const {
    // Scenes are searched in load order and the survivors last; the first match wins.
    for (Scene* s : loadedScenes()) {
        for (const auto& o : s->objects()) {
            if (!o->isDestroyQueued() && o->activeInHierarchy() && o->tag == tag) return o.get();
        }
    }
    return nullptr;
}

SceneObject* Application::Find(const std::string& name) const {
    for (Scene* s : loadedScenes()) {
        for (const auto& o : s->objects()) {
            if (!o->isDestroyQueued() && o->activeInHierarchy() && o->name() == name)
                return o.get();
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- application events

void Application::AddStartHook(std::function<void()> hook) {
    startHooks_.push_back(std::move(hook));
}

void Application::RunStartHooks() {
    if (startHooksRan_) return;
    // Set before the hooks run, so a hook that loads a scene does not start them all again. Hooks
    // must be added before the first activation.
    startHooksRan_ = true;
    for (auto& h : startHooks_) h();
}

void Application::ForEachComponent(const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> all;
    for (Scene* s : loadedScenes()) {
        for (const auto& o : s->objects()) {
            for (const auto& c : o->components()) {
                if (c->live_) all.emplace_back(c.get());
            }
        }
    }
    // Works on a snapshot, so fn may create or destroy components. New ones are not visited, and
    // those no longer live are skipped.
    for (auto& r : all) {
        if (Component* c = r.Get()) {
            if (c->live_) fn(*c);
        }
    }
}

void Application::SetPaused(bool paused) {
    if (paused_ == paused) return;
    HookScope hooks(*this);
    paused_ = paused;
    ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
    // Saved after the pause hooks, so what components store in them is written too.
    if (paused) SaveNow();
}

void Application::HoldGameTime(const std::string& holder, bool hold) {
    const auto it = std::find(gameTimeHolders_.begin(), gameTimeHolders_.end(), holder);
    // Each holder is listed once, so holding twice under one name takes a single release.
    if (hold && it == gameTimeHolders_.end()) gameTimeHolders_.push_back(holder);
    if (!hold && it != gameTimeHolders_.end()) gameTimeHolders_.erase(it);
}

void Application::Quit() {
    if (quit_) return;
    // Set first, so a hook that calls Quit again returns at once.
    quit_ = true;
    HookScope hooks(*this);
    ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
    bool wasInFrame = inFrame_;
    inFrame_ = false;
    auto old = std::move(scenes_);
    scenes_.clear();
    for (auto& s : old) UnloadScene(*s);
    // The survivors are unloaded before saving as well, so that what components store while being
    // destroyed reaches the file.
    UnloadScene(*survivors_);
    inFrame_ = wasInFrame;
    // What is not written now is lost; a passing cause (a busy file) deserves one more go.
    if (!SaveNow()) SaveNow();
}

bool Application::SaveNow() {
    const bool saved = prefs_->Save();
    if (!saved) {
        Toast::Of(*this).Show(kSaveFailedToast);
        if (config_.autosaveSeconds > 0.0)
            autosaveTimer_ = std::max(0.0, config_.autosaveSeconds - kSaveRetrySeconds);
    } else if (lastSaveFailed_) {
        Toast::Of(*this).Show(kSavedAgainToast);
    }
    // Remembered so that the next successful save, and only that one, announces that saving works
    // again.
    lastSaveFailed_ = !saved;
    return saved;
}

}  // namespace bistro::platform

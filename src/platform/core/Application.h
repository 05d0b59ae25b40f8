#pragma once
// The one application context of a process: clocks, loaded scenes, survivors, the
// preference store, random numbers, frame systems and the game's class-wide state.
// Each test may create a fresh Application; Current() is the live one.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Result.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetDatabase.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sequence/Sequence.h"
#include "platform/sequence/SequenceScheduler.h"
#include "platform/time/Time.h"
#include "platform/time/WallClock.h"

namespace bistro::platform {

class TickList;

// Marks that component hooks may be running, so that a Destroy inside one is deferred
// (destroying an object under its own running hook would free it mid-call). When the
// outermost scope outside a frame closes, the deferred destroys happen.
class HookScope {
public:
    explicit HookScope(Application& app);
    ~HookScope();
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    Application& app_;
};

// A phase participant that is not a component: physics, navigation, animation, rendering.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnInput() {}
    // After the components' PhysicsStep hooks of one fixed step.
    virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
    // After Update hooks and the frame's sequences (navigation crowd).
    virtual void OnAfterUpdate(float /*deltaTime*/) {}
    virtual void OnAnimate(float /*deltaTime*/) {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    // Before a scene's objects are destroyed by an unload.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

// Builds the objects of a scene into an empty, not yet activated scene.
using SceneBuilder = std::function<Status(Scene&)>;

// An asynchronous scene load. While activation is held back, progress stops at 0.9.
class AsyncSceneLoad {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }
    const std::string& error() const { return error_; }

private:
    friend class Application;
    std::string sceneName_;
    int buildIndex_ = -1;
    std::unique_ptr<Scene> scene_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool started_ = false;
    std::string error_;
};

struct AppConfig {
    std::unique_ptr<PrefsStore> prefs;  // in-memory store when empty
    std::unique_ptr<WallClock> clock;   // system clock when empty
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;  // data/ of the build, for assets and scenes
    std::filesystem::path saveDir;  // per-user folder (files beside the store)
    // Real seconds between automatic saves of the preference store; 0 turns it off.
    double autosaveSeconds = 5.0;
    // False for a run whose frames nobody sees (the headless simulation). Work whose only
    // reader is the drawing then skips itself: the systems' OnRender phase, the animators'
    // inverse-kinematics pass, world labels kept clear of the interface and the goal arrow.
    // Nothing of the game reads what they place, so such a run plays exactly the same.
    bool drawsFrames = true;
};

class Application {
public:
    explicit Application(AppConfig config = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    // --- clocks and services
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    WallClock& clock() { return *clock_; }
    PrefsStore& prefs() { return *prefs_; }
    Random& random() { return random_; }
    SequenceScheduler& sequences() { return *sequences_; }
    AssetDatabase& assets() { return *assets_; }
    const std::filesystem::path& dataDir() const { return config_.dataDir; }
    const std::filesystem::path& saveDir() const { return config_.saveDir; }
    bool drawsFrames() const { return config_.drawsFrames; }

    // --- frames
    // One frame of `unscaledDelta` real seconds: scene loads, input, physics steps,
    // Update, sequences, navigation, animation, LateUpdate, end of frame, render, destroys.
    void Frame(float unscaledDelta);
    bool isInFrame() const { return inFrame_; }

    // --- scenes
    // Build order: index 0 is the boot scene.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    const std::vector<std::string>& sceneNames() const { return sceneOrder_; }
    int BuildIndexOf(const std::string& name) const;
    // Replaces every loaded scene (survivors stay). Inside a frame the switch happens at
    // the end of that frame; outside it happens at once. False if the scene is unknown.
    bool LoadScene(const std::string& name);
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Drops a load that has not activated yet, so that a newer load is not queued behind it.
    void CancelSceneLoad(const std::shared_ptr<AsyncSceneLoad>& load);
    // An empty scene that is active at once and runs hooks immediately (tests, tools).
    Scene& CreateScene(const std::string& name);
    Scene* activeScene() const;
    Scene& survivorScene() { return *survivors_; }
    std::vector<Scene*> loadedScenes() const;  // active scenes, then the survivor scene
    Event<Scene&> SceneLoaded;
    // A scene that was asked for and could not be built; the text names it and the reason.
    Event<const std::string&> SceneLoadFailed;

    // Detaches a root object from its parent and keeps it (and its children) across loads.
    void KeepAcrossLoads(SceneObject& object);

    // --- objects
    // Deferred to the end of the frame (immediate outside a frame).
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Copies an object tree, its components' described fields, and references inside it.
    SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                             bool worldPositionStays = false);
    SceneObject* Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation,
                             Transform* parent = nullptr);

    // Components of T or of a class derived from it, in the order a walk of the loaded scenes
    // meets them (scenes as loadedScenes() lists them; objects in the order their scene took
    // them; on one object, the order they were added); without includeInactive, only enabled
    // ones on objects active in the hierarchy. Never components of an object being destroyed.
    // It costs the number of such components, active or not: the scenes keep lists by class
    // (ComponentRegistry.h).
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    // The same for components of any of the classes Ts, into `out` (cleared first), in one
    // list in that order: for a reader that treats several classes in the order it meets them.
    template <class... Ts>
    void FindObjectsOfAnyType(std::vector<Component*>& out, bool includeInactive = false) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    SceneObject* Find(const std::string& name) const;  // active objects only

    // --- application events
    // Run once, after the first scene's components are created and before any first activation.
    void AddStartHook(std::function<void()> hook);
    void SetPaused(bool paused);
    bool isPaused() const { return paused_; }
    // Stops game time while any holder holds it, whatever timeScale says: deltaTime reads
    // 0 and no physics step runs, while unscaled time and the frames go on (a full-screen
    // ad or a blocking screen is still shown and answered). Holders are named, so that two
    // of them never release each other's hold.
    void HoldGameTime(const std::string& holder, bool hold);
    bool gameTimeHeld() const { return !gameTimeHolders_.empty(); }
    // OnApplicationQuit to every component, unload everything, save the store (a failed
    // save is tried once more).
    void Quit();
    bool hasQuit() const { return quit_; }
    // Writes the store. A failure is shown to the player as a toast, and the autosave
    // tries again after kSaveRetrySeconds instead of a whole autosave interval; the first
    // save that succeeds after failures says so too.
    bool SaveNow();
    bool lastSaveFailed() const { return lastSaveFailed_; }
    static constexpr double kSaveRetrySeconds = 1.0;
    static constexpr const char* kSaveFailedToast = "Could not save the game; trying again";
    static constexpr const char* kSavedAgainToast = "The game is saved again";

    // --- frame systems
    template <class T>
    // A system added during a frame (say, on a component's first enable) joins the phases
    // still to come in that frame.
    T& AddSystem(std::unique_ptr<T> system);
    template <class T>
    T* GetSystem() const;

    // --- class-wide state of game classes, per application
    template <class T>
    T& State();

private:
    friend class Component;
    friend class SceneObject;
    friend class Scene;
    friend class HookScope;

    void ActivateScene(Scene& scene);
    void UnloadScene(Scene& scene);
    void SwitchTo(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> BuildScene(int buildIndex, std::string& error);
    void ProcessAsyncLoads();
    void FlushStarts();
    void FlushDestroys();
    // Runs the subtree's disable and destroy hooks; then frees it unless `release` is false.
    void DestroyObjectNow(SceneObject* object, bool release = true);
    void DestroyComponentNow(Component* component);
    void QueueStart(Component& c);
    void RegisterTicks(Component& c);
    void UnregisterTicks(Component& c);
    void ForEachComponent(const std::function<void(Component&)>& fn);
    void RunStartHooks();
    // Calls f(scene) for each loaded scene, in the order of loadedScenes().
    template <class F>
    void ForEachLoadedScene(F&& f) const;
    static bool Found(const Component& c, bool includeInactive);
    static std::size_t NextStateSlot();

    AppConfig config_;
    // Before the scenes: their objects leave its lists as they are destroyed.
    mutable ComponentRegistry registry_;
    Time time_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<PrefsStore> prefs_;
    Random random_;
    std::unique_ptr<SequenceScheduler> sequences_;
    std::unique_ptr<AssetDatabase> assets_;

    std::vector<std::string> sceneOrder_;
    std::unordered_map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
    int pendingLoadIndex_ = -1;

    std::unique_ptr<TickList> updateList_, lateList_, physicsList_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<SceneObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<std::function<void()>> startHooks_;
    bool startHooksRan_ = false;

    std::vector<std::unique_ptr<FrameSystem>> systems_;
    // By the slot of each class (NextStateSlot); empty where a class has none here yet.
    std::vector<std::shared_ptr<void>> states_;

    std::uint64_t nextCreationSeq_ = 1;
    double physicsAccumulator_ = 0.0;
    double autosaveTimer_ = 0.0;
    bool inFrame_ = false;
    int hookDepth_ = 0;
    bool flushingDestroys_ = false;
    bool paused_ = false;
    std::vector<std::string> gameTimeHolders_;
    bool quit_ = false;
    bool lastSaveFailed_ = false;
};

template <class F>
void Application::ForEachLoadedScene(F&& f) const {
    for (const auto& s : scenes_) f(*s);
    if (survivors_) f(*survivors_);
}

inline bool Application::Found(const Component& c, bool includeInactive) {
    const SceneObject& o = c.sceneObject();
    if (o.isDestroyQueued()) return false;
    return includeInactive || (o.activeInHierarchy() && c.enabled());
}

template <class T>
std::vector<T*> Application::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    const std::size_t slot = registry_.Ask<AnyOf<T>>();
    ForEachLoadedScene([&](Scene& s) {
        for (Component* c : s.ComponentsOf(slot)) {
            if (Found(*c, includeInactive)) out.push_back(ComponentAs<T>(c));
        }
    });
    return out;
}

template <class T>
T* Application::FindObjectOfType(bool includeInactive) const {
    const std::size_t slot = registry_.Ask<AnyOf<T>>();
    T* found = nullptr;
    ForEachLoadedScene([&](Scene& s) {
        if (found) return;
        for (Component* c : s.ComponentsOf(slot)) {
            if (Found(*c, includeInactive)) {
                found = ComponentAs<T>(c);
                return;
            }
        }
    });
    return found;
}

template <class... Ts>
void Application::FindObjectsOfAnyType(std::vector<Component*>& out, bool includeInactive) const {
    out.clear();
    const std::size_t slot = registry_.Ask<AnyOf<Ts...>>();
    ForEachLoadedScene([&](Scene& s) {
        for (Component* c : s.ComponentsOf(slot)) {
            if (Found(*c, includeInactive)) out.push_back(c);
        }
    });
}

template <class T>
T& Application::AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
}

template <class T>
T* Application::GetSystem() const {
    for (const auto& s : systems_) {
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
}

template <class T>
T& Application::State() {
    // A slot per class, numbered once per process: the lookup runs many times a frame, where
    // hashing the class's name showed among the top costs.
    static const std::size_t slot = NextStateSlot();
    if (slot < states_.size() && states_[slot]) return *static_cast<T*>(states_[slot].get());
    // Made before the table grows: a constructor may fetch other state.
    std::shared_ptr<void> made(new T(), [](void* p) { delete static_cast<T*>(p); });
    if (slot >= states_.size()) states_.resize(slot + 1);
    states_[slot] = std::move(made);
    return *static_cast<T*>(states_[slot].get());
}

}  // namespace bistro::platform

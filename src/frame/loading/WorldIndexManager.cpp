/*
 * Keeps the current and highest world indexes in the preferences and loads the matching scene.
 * First activation loads the stored world; LoadWorld checks and stores an index, then takes the
 * same path through LoadCurrentIndex. The switch itself goes through LoadingManager.
 */
#include "frame/loading/WorldIndexManager.h"

#include <algorithm>

#include "frame/loading/LoadingManager.h"
#include "frame/loading/PersistentSingleton.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<WorldIndexManager> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
// Worlds returns a reference, so the case without a list needs an empty one that outlives the
// call.
const std::vector<WorldData*> kNoWorlds;
}  // namespace

WorldIndexManager* WorldIndexManager::Instance() {
    return S().instance.Get();
}

void WorldIndexManager::OnCreated() {
    duplicate_ = !ClaimPersistentInstance(*this, S().instance);
}

void WorldIndexManager::OnFirstActivated() {
    // A duplicate must not start a second load over the one the first instance began.
    if (!duplicate_) LoadCurrentIndex();
}

void WorldIndexManager::OnDestroyed() {
    ReleasePersistentInstance(*this, S().instance);
}

const std::vector<WorldData*>& WorldIndexManager::Worlds() const {
    return worldDataList ? worldDataList->value : kNoWorlds;
}

int WorldIndexManager::CurrentWorldIndex() const {
    const int stored = app().prefs().GetInt(kCurrentWorldIndexKey, 0);
    // Index 0 skips the check, so an empty list gives 0 without a warning and GetCurrentWorldData
    // then returns null.
    if (stored != 0 && !CanLoadWorld(stored)) {
        Log::Warning("stored world index {} is outside the {} worlds; using world 1", stored,
                     GetWorldCount());
        return 0;
    }
    return stored;
}

void WorldIndexManager::SetCurrentWorldIndex(int index) {
    app().prefs().SetInt(kCurrentWorldIndexKey, index);
}

int WorldIndexManager::HighestWorldIndex() const {
    return app().prefs().GetInt(kHighestWorldIndexKey, 0);
}

void WorldIndexManager::SetHighestWorldIndex(int index) {
    app().prefs().SetInt(kHighestWorldIndexKey, index);
}

int WorldIndexManager::GetWorldIndex(const WorldData* worldData) const {
    const auto& worlds = Worlds();
    auto it = std::find(worlds.begin(), worlds.end(), worldData);
    // A null argument gives -1 even if the list itself holds a null entry.
    return it == worlds.end() || !worldData ? -1 : static_cast<int>(it - worlds.begin());
}

void WorldIndexManager::LoadWorld(int index) {
    if (!CanLoadWorld(index)) return;
    // The highest index only rises here: with 4 stored, travelling to world index 2 keeps 4. The
    // current index must be stored before LoadCurrentIndex, which reads it back.
    SetHighestWorldIndex(std::max(HighestWorldIndex(), index));
    SetCurrentWorldIndex(index);
    LoadCurrentIndex();
}

void WorldIndexManager::LoadCurrentIndex() {
    WorldData* world = GetCurrentWorldData();
    if (!world) {
        Log::Error("WorldIndexManager: the world list is empty; there is no world to load");
        return;
    }
    LoadingManager::Load(world->scene);
}

WorldData* WorldIndexManager::TryGetNextWorldData() const {
    // On the last of 3 worlds this is 3, which fails the range check, so the result is null.
    const int next = CurrentWorldIndex() + 1;
    return CanLoadWorld(next) ? Worlds()[static_cast<std::size_t>(next)] : nullptr;
}

WorldData* WorldIndexManager::GetCurrentWorldData() const {
    const int index = CurrentWorldIndex();
    return CanLoadWorld(index) ? Worlds()[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace bistro::frame

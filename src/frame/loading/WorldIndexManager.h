#pragma once
// The persistent world index: which world scene loads at start and on travel.
// One instance per application survives scene loads.
#include <string>
#include <vector>

#include "frame/loading/WorldData.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class WorldIndexManager : public platform::Component {
public:
    static constexpr const char* kClassName = "WorldIndexManager";
    static constexpr const char* kCurrentWorldIndexKey = "CurrentWorldIndex";
    static constexpr const char* kHighestWorldIndexKey = "HighestWorldIndex";

    ScriptableWorldDataList* worldDataList = nullptr;

    static WorldIndexManager* Instance();

    const std::vector<WorldData*>& Worlds() const;
    int GetWorldCount() const { return static_cast<int>(Worlds().size()); }
    // The stored index; one outside the list (the list shrank in an update) reads as 0,
    // with one warning, and is left stored as it was.
    int CurrentWorldIndex() const;
    void SetCurrentWorldIndex(int index);
    int HighestWorldIndex() const;
    void SetHighestWorldIndex(int index);

    int GetWorldIndex(const WorldData* worldData) const;  // -1 when not in the list
    bool CanLoadWorld(int index) const { return index >= 0 && index < GetWorldCount(); }
    bool CanLoadWorld(const WorldData* worldData) const {
        return CanLoadWorld(GetWorldIndex(worldData));
    }
    void LoadWorld(int index);
    void LoadWorld(const WorldData* worldData) { LoadWorld(GetWorldIndex(worldData)); }
    void LoadCurrentIndex();
    bool CanMoveToNext() const { return CurrentWorldIndex() < GetWorldCount() - 1; }
    WorldData* TryGetNextWorldData() const;
    WorldData* GetCurrentWorldData() const;

    void OnCreated() override;
    void OnFirstActivated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("worldDataList", &WorldIndexManager::worldDataList);
        b.Rule("worldDataList", "must name the world list",
               [](const WorldIndexManager& m) { return m.worldDataList != nullptr; });
    }

private:
    bool duplicate_ = false;
};

}  // namespace bistro::frame

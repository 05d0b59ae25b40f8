#pragma once
// Keeps a cooking run that was under way across launches, under "cookingRun_" + id (1 while
// a run is in the pan, 0 once one was saved and the station is idle again). The trays' stock
// is saved by their own holders; the ingredients a run took out of them lie in the station
// and would be lost with it.
//
// On restore the run's ingredients are made again, one of each tray's kind, and laid in the
// station where the run keeps them; the run then resumes as one cut short does: from the
// start of its first phase, as soon as the station may run (at once, or when a cook steps
// in). So a restart costs at most the part of the run already cooked, never the ingredients.
//
// Written when the component is destroyed, on pause, on quit and at each autosave, like the
// holders' counts. Put it before the CookingTable on the station's object, so the run is
// back before the table first looks for a new one.
#include <optional>
#include <string>

#include "frame/store/IDProvider.h"
#include "kitchen/CookingTable.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Handle.h"

namespace bistro::kitchen {

class CookingRunSaveManager : public platform::Component {
public:
    static constexpr const char* kClassName = "CookingRunSaveManager";
    static constexpr const char* kKeyPrefix = "cookingRun_";

    platform::Ref<CookingTable> table;
    platform::Ref<frame::IDProvider> idProvider;

    std::string ID() const;
    static std::string GetPlayerPrefsKey(const std::string& id) { return kKeyPrefix + id; }

    // A run of this station is under way now.
    bool RunUnderWay() const;
    // The run saved under this station's key was under way (a value of another type: none).
    bool SavedRunUnderWay() const;

    // Makes the saved run's ingredients and resumes it; nothing when none was saved or the
    // station is busy already.
    void Load();
    // Writes whether a run is under way; an idle station that never saved writes nothing.
    // Nothing before the restore ran.
    void Save();

    void OnFirstActivated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnAutosave() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("table", &CookingRunSaveManager::table);
        b.Field("idProvider", &CookingRunSaveManager::idProvider);
        b.Rule("table", "must name the cooking table whose run it saves",
               [](const CookingRunSaveManager& m) { return static_cast<bool>(m.table); });
        b.Rule("idProvider", "must name the id the key is formed from",
               [](const CookingRunSaveManager& m) { return static_cast<bool>(m.idProvider); });
    }

private:
    std::optional<int> ReadStored(bool warn) const;

    bool restored_ = false;
};

}  // namespace bistro::kitchen

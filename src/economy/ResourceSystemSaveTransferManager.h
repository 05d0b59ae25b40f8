#pragma once
// One-time move of the amounts saved by the older single purse into the shared purse and
// the per-world purses. Runs when first activated, only while "ResourceSystemVersion" is 1.
//
// Every world the player has reached receives the full old amount of each world-specific
// kind, not a share of it: the old purse held one balance for the whole game, and each
// reached world is credited with it. A saved kind the database does not know goes into the
// shared purse's save as it is (its entries of unknown kinds), never dropped. The old key is
// left in place.
#include <string>
#include <vector>

#include "economy/ResourceInfoDatabase.h"
#include "frame/events/ScriptableString.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class ResourceSystemSaveTransferManager : public platform::Component {
public:
    static constexpr const char* kClassName = "ResourceSystemSaveTransferManager";
    static constexpr const char* kVersionKey = "ResourceSystemVersion";
    static constexpr int kVersionBefore = 1;
    static constexpr int kVersionAfter = 2;

    ResourceInfoDatabase* resourceInfoDatabase = nullptr;
    frame::ScriptableString* resourceManagerId_v1 = nullptr;
    frame::ScriptableString* resourceManagerId_shared = nullptr;
    std::vector<frame::ScriptableString*> resourceManagerId_restaurants;  // by world index

    // The migration; does nothing once the version is past 1.
    void TransferSaves();

    void OnFirstActivated() override { TransferSaves(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("resourceInfoDatabase", &ResourceSystemSaveTransferManager::resourceInfoDatabase);
        b.Field("resourceManagerId_v1", &ResourceSystemSaveTransferManager::resourceManagerId_v1);
        b.Field("resourceManagerId_shared",
                &ResourceSystemSaveTransferManager::resourceManagerId_shared);
        b.Field("resourceManagerId_restaurants",
                &ResourceSystemSaveTransferManager::resourceManagerId_restaurants);
        b.Rule("resourceInfoDatabase", "must name the resource database",
               [](const ResourceSystemSaveTransferManager& m) { return m.resourceInfoDatabase; });
        b.Rule("resourceManagerId_v1", "must name the old manager's id",
               [](const ResourceSystemSaveTransferManager& m) { return m.resourceManagerId_v1; });
        b.Rule(
            "resourceManagerId_shared", "must name the shared manager's id",
            [](const ResourceSystemSaveTransferManager& m) { return m.resourceManagerId_shared; });
        b.Rule("resourceManagerId_restaurants", "every entry must name a world manager's id",
               [](const ResourceSystemSaveTransferManager& m) {
                   for (const auto* s : m.resourceManagerId_restaurants) {
                       if (!s) return false;
                   }
                   return true;
               });
    }

private:
    static int HighestWorldIndex();
};

}  // namespace bistro::economy

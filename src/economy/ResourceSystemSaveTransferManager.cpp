#include "economy/ResourceSystemSaveTransferManager.h"

#include "economy/ResourceManager.h"
#include "economy/ResourceManagerUtilities.h"
#include "frame/loading/WorldIndexManager.h"
#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::economy {

namespace Log = platform::Log;

// The live world manager answers when there is one; otherwise the saved preference does, so the
// migration does not depend on that manager being up yet. With neither, 0 counts only the first
// world as reached.
int ResourceSystemSaveTransferManager::HighestWorldIndex() {
    if (auto* m = frame::WorldIndexManager::Instance()) return m->HighestWorldIndex();
    return platform::Application::Current().prefs().GetInt(
        frame::WorldIndexManager::kHighestWorldIndexKey, 0);
}

void ResourceSystemSaveTransferManager::TransferSaves() {
    platform::PrefsStore& prefs = app().prefs();
    if (const auto entry = prefs.Entry(kVersionKey);
        entry && entry->type != platform::PrefType::Int) {
        // Unknown whether the split already ran: running it again would credit the old amounts
        // twice.
        Log::Warning("\"{}\" holds no version number (\"{}\"); the resource migration is not run",
                     kVersionKey, entry->text);
        return;
    }
    if (prefs.GetInt(kVersionKey, kVersionBefore) != kVersionBefore) return;
    if (!resourceInfoDatabase) {
        // Left at the old version: the next start with the database wired migrates.
        Log::Error("resource migration on \"{}\" has no resource database; not run",
                   sceneObject().name());
        return;
    }

    // A first launch has nothing saved in the old layout.
    if (frame::UserLifeTimeData::SessionCount() > 1 && resourceManagerId_v1) {
        std::vector<SerializableResourcePack> unknown;
        const auto old = ResourceManager::GetSavedResources(resourceManagerId_v1->value,
                                                            resourceInfoDatabase, true, &unknown);
        const int highest = HighestWorldIndex();
        for (const ResourcePack& pack : old.value_or(std::vector<ResourcePack>{})) {
            if (resourceInfoDatabase->IsResourceInfoWorldSpecific(pack.resourceInfo)) {
                for (int i = 0; i < static_cast<int>(resourceManagerId_restaurants.size()); ++i) {
                    const frame::ScriptableString* id =
                        resourceManagerId_restaurants[static_cast<std::size_t>(i)];
                    if (highest >= i && id) {
                        ResourceManagerUtilities::AddResourcePackToResourceManager(
                            pack, id->value, resourceInfoDatabase);
                    }
                }
            }
            if (resourceInfoDatabase->IsResourceInfoShared(pack.resourceInfo)) {
                if (resourceManagerId_shared) {
                    ResourceManagerUtilities::AddResourcePackToResourceManager(
                        pack, resourceManagerId_shared->value, resourceInfoDatabase);
                } else {
                    Log::Error("resource migration: no shared manager id; \"{}\" not moved",
                               pack.resourceInfo->Id());
                }
            }
            prefs.Save();
        }
        // A kind this build does not know cannot be told shared or world-specific. It goes
        // where the old game-wide purse lives on, the shared purse, whose saves keep it as
        // it is, so that a build that knows it again finds it there.
        for (const SerializableResourcePack& entry : unknown) {
            if (!resourceManagerId_shared) {
                Log::Error("resource migration: no shared manager id; \"{}\" not moved", entry.id);
                continue;
            }
            Log::Warning("resource migration: unknown kind \"{}\" ({}) kept in \"{}\"", entry.id,
                         entry.count, ResourceManager::GetSaveKey(resourceManagerId_shared->value));
            ResourceManagerUtilities::AddUnknownToResourceManager(
                entry, resourceManagerId_shared->value, resourceInfoDatabase);
            prefs.Save();
        }
    }
    prefs.SetInt(kVersionKey, kVersionAfter);
}

}  // namespace bistro::economy

/*
 * Changes one amount in a saved list by reading the whole list, editing it in memory and writing
 * it back through ResourceManager's static functions.
 */
#include "economy/ResourceManagerUtilities.h"

#include "economy/ResourceManager.h"
#include "platform/core/Log.h"

namespace bistro::economy {

void ResourceManagerUtilities::AddResourceToResourceManager(ResourceInfo* info, int count,
                                                            const std::string& resourceManagerId,
                                                            const ResourceInfoDatabase* database) {
    if (!info) {
        platform::Log::Error("cannot add to the saved resources of \"{}\": no resource kind",
                             resourceManagerId);
        return;
    }
    std::vector<ResourcePack> packs =
        ResourceManager::GetSavedResources(resourceManagerId, database)
            .value_or(std::vector<ResourcePack>{});
    ResourcePack* entry = nullptr;
    for (ResourcePack& p : packs) {
        if (p.resourceInfo == info) {
            entry = &p;
            break;
        }
    }
    // The pointer is taken after the vector has grown, and nothing is appended later, so it stays
    // valid for the addition.
    if (!entry) entry = &packs.emplace_back(info, 0);
    entry->count += count;
    ResourceManager::SetSavedResources(resourceManagerId, packs);
}

}  // namespace bistro::economy

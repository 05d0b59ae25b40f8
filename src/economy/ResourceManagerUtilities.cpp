/*
 * Changes a manager's saved list without a manager object: each call reads the list, alters one
 * entry and writes everything back. Known kinds and unknown ids are read into two lists, and both
 * are handed to SetSavedResources whichever was altered, so neither is lost. A loaded manager with
 * the same id would replace the result at its next save.
 */
#include "economy/ResourceManagerUtilities.h"

#include <algorithm>

#include "economy/MathUtil.h"
#include "economy/ResourceManager.h"
#include "platform/core/Log.h"

namespace bistro::economy {

void ResourceManagerUtilities::AddResourceToResourceManager(ResourceInfo* info, std::int64_t count,
                                                            const std::string& resourceManagerId,
                                                            const ResourceInfoDatabase* database) {
    if (!info) {
        platform::Log::Error("cannot add to the saved resources of \"{}\": no resource kind",
                             resourceManagerId);
        return;
    }
    std::vector<SerializableResourcePack> unknown;
    // A missing or unreadable save starts as an empty list; the manager's default contents are not
    // added.
    std::vector<ResourcePack> packs =
        ResourceManager::GetSavedResources(resourceManagerId, database, true, &unknown)
            .value_or(std::vector<ResourcePack>{});
    ResourcePack* entry = nullptr;
    for (ResourcePack& p : packs) {
        if (p.resourceInfo == info) {
            entry = &p;
            break;
        }
    }
    // The pointer is taken after the append, so growth of the vector cannot leave it dangling.
    if (!entry) entry = &packs.emplace_back(info, 0);
    entry->count = MathUtil::SaturatingAdd(entry->count, count);
    ResourceManager::SetSavedResources(resourceManagerId, packs, unknown);
}

void ResourceManagerUtilities::AddUnknownToResourceManager(const SerializableResourcePack& entry,
                                                           const std::string& resourceManagerId,
                                                           const ResourceInfoDatabase* database) {
    std::vector<SerializableResourcePack> unknown;
    const std::vector<ResourcePack> packs =
        ResourceManager::GetSavedResources(resourceManagerId, database, true, &unknown)
            .value_or(std::vector<ResourcePack>{});
    // Matching is by id text, as there is no kind to compare: 3 added to a kept entry of 5 gives
    // 8.
    auto same = std::find_if(unknown.begin(), unknown.end(),
                             [&](const SerializableResourcePack& u) { return u.id == entry.id; });
    if (same == unknown.end()) {
        unknown.push_back(entry);
    } else {
        same->count = MathUtil::SaturatingAdd(same->count, entry.count);
    }
    ResourceManager::SetSavedResources(resourceManagerId, packs, unknown);
}

}  // namespace bistro::economy

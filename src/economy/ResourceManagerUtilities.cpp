#include "economy/ResourceManagerUtilities.h"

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
    if (!entry) entry = &packs.emplace_back(info, 0);
    entry->count = MathUtil::SaturatingAdd(entry->count, count);
    ResourceManager::SetSavedResources(resourceManagerId, packs, unknown);
}

}  // namespace bistro::economy

/*
 * Serves the resource interface from a saved list instead of a live one. Each query loads the list
 * for the current id afresh, so nothing is cached that could go stale. Changing the id or adding
 * an amount raises the update event, which tells listeners to read again.
 */
#include "economy/FakeResourceManager.h"

#include "economy/ResourceManager.h"
#include "economy/ResourceManagerUtilities.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::economy {

void FakeResourceManager::SetId(std::string id) {
    id_ = std::move(id);
    resourcesUpdated.Raise();
}

std::vector<ResourcePack> FakeResourceManager::Resources() const {
    // Read on every display refresh: a damaged save is reported once per id, not per read.
    const bool warn = warnedId_ != id_;
    warnedId_ = id_;
    // A save that yields no list counts as an empty one, so GetResourceCount then gives 0 for
    // every kind.
    return ResourceManager::GetSavedResources(id_, resourceInfoDatabase, warn)
        .value_or(std::vector<ResourcePack>{});
}

std::int64_t FakeResourceManager::GetResourceCount(const ResourceInfo* info) const {
    for (const ResourcePack& p : Resources()) {
        if (p.resourceInfo == info) return p.count;
    }
    return 0;
}

void FakeResourceManager::AddResource(ResourceInfo* info, std::int64_t count) {
    AddResource(info, count, transform().position());
}

void FakeResourceManager::AddResource(ResourceInfo* info, std::int64_t count, glm::vec3 position) {
    // The save is credited before either event is raised, so a listener that reads back during the
    // event finds the new amount.
    ResourceManagerUtilities::AddResourceToResourceManager(info, count, id_, resourceInfoDatabase);
    resourcesUpdated.Raise();
    const ResourcePack pack(info, 0);
    resourceAdded.Raise(pack, position);
}

void FakeResourceManager::RemoveResource(ResourceInfo* info, std::int64_t count) {
    platform::Log::Error(
        "FakeResourceManager.RemoveResource is not implemented ({} of \"{}\" not removed)", count,
        info ? info->Id() : std::string("(none)"));
}

}  // namespace bistro::economy

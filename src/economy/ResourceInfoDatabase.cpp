/*
 * Resolves ids to kinds and tells which of the two lists holds a kind. Id lookups scan the lists
 * and compare text, while the membership tests compare pointers, so another object with an equal
 * id does not count as a member.
 */
#include "economy/ResourceInfoDatabase.h"

#include <algorithm>

namespace bistro::economy {

namespace {
ResourceInfo* FindIn(const std::vector<ResourceInfo*>& list, const std::string& id) {
    for (ResourceInfo* info : list) {
        // Null slots are skipped, and of two kinds with the same id the earlier wins.
        if (info && info->Id() == id) return info;
    }
    return nullptr;
}
}  // namespace

ResourceInfo* ResourceInfoDatabase::FindById(const std::string& id) const {
    if (ResourceInfo* shared = FindIn(sharedResourceInfos, id)) return shared;
    return FindIn(worldSpecificResourceInfos, id);
}

bool ResourceInfoDatabase::IsResourceInfoShared(const ResourceInfo* info) const {
    // Null is ruled out first because std::find would match a null slot in the list.
    return info && std::find(sharedResourceInfos.begin(), sharedResourceInfos.end(), info) !=
                       sharedResourceInfos.end();
}

bool ResourceInfoDatabase::IsResourceInfoWorldSpecific(const ResourceInfo* info) const {
    return info && std::find(worldSpecificResourceInfos.begin(), worldSpecificResourceInfos.end(),
                             info) != worldSpecificResourceInfos.end();
}

}  // namespace bistro::economy

#pragma once
// Credits the saved contents of a manager that is not loaded (another world's purse, the
// migration's targets). No live manager hears of it.
#include <string>

#include "economy/ResourceInfoDatabase.h"
#include "economy/ResourcePack.h"

namespace bistro::economy {

class ResourceManagerUtilities {
public:
    // Reads the saved list (empty when none is saved), appends the kind if absent, adds
    // `count` to it and writes the list back.
    static void AddResourceToResourceManager(ResourceInfo* info, std::int64_t count,
                                             const std::string& resourceManagerId,
                                             const ResourceInfoDatabase* database);
    static void AddResourcePackToResourceManager(const ResourcePack& pack,
                                                 const std::string& resourceManagerId,
                                                 const ResourceInfoDatabase* database) {
        AddResourceToResourceManager(pack.resourceInfo, pack.count, resourceManagerId, database);
    }
    // The same for a saved entry of a kind the database does not know: it joins (or adds to)
    // the manager's entries of unknown kinds, which its saves keep as they are.
    static void AddUnknownToResourceManager(const SerializableResourcePack& entry,
                                            const std::string& resourceManagerId,
                                            const ResourceInfoDatabase* database);
};

}  // namespace bistro::economy

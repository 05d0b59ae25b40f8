#pragma once
// Every resource kind the game knows, split by where it is held: in the manager shared by
// all worlds, or in each world's own manager. Saved ids resolve to kinds here.
#include <string>
#include <vector>

#include "economy/ResourceInfo.h"
#include "platform/core/Asset.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class ResourceInfoDatabase : public platform::Asset {
public:
    static constexpr const char* kClassName = "ResourceInfoDatabase";

    std::vector<ResourceInfo*> sharedResourceInfos;
    std::vector<ResourceInfo*> worldSpecificResourceInfos;

    // The first shared kind with that id, else the first world-specific one, else null.
    ResourceInfo* FindById(const std::string& id) const;
    bool IsResourceInfoShared(const ResourceInfo* info) const;
    bool IsResourceInfoWorldSpecific(const ResourceInfo* info) const;

    template <class B>
    static void Describe(B& b) {
        b.Field("sharedResourceInfos", &ResourceInfoDatabase::sharedResourceInfos);
        b.Field("worldSpecificResourceInfos", &ResourceInfoDatabase::worldSpecificResourceInfos);
    }
};

}  // namespace bistro::economy

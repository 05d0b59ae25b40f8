#pragma once
// What paying, earning and display code sees of a holder of resources: a live
// ResourceManager, or a FakeResourceManager that reads and credits another world's save.
#include <glm/glm.hpp>
#include <vector>

#include "economy/ResourcePack.h"
#include "platform/core/Event.h"

namespace bistro::platform {
class SceneObject;
}

namespace bistro::economy {

class IResourceCarrier {
public:
    // Any change of the list or of a count.
    using UpdatedEvent = platform::Event<>;
    // An amount was added visibly: the entry of that kind as it is right after the
    // addition (a copy: keep it only as a value), and where the amount came from (world).
    using AddedEvent = platform::Event<const ResourcePack&, glm::vec3>;

    virtual ~IResourceCarrier() = default;

    virtual UpdatedEvent& ResourcesUpdated() = 0;
    virtual AddedEvent& ResourceAdded() = 0;
    // At most one entry per kind, in order of first addition.
    virtual std::vector<ResourcePack> Resources() const = 0;
    virtual void AddResource(ResourceInfo* info, std::int64_t count) = 0;
    virtual void RemoveResource(ResourceInfo* info, std::int64_t count) = 0;
    virtual bool HasResource(const ResourceInfo* info, std::int64_t count) const = 0;
    virtual std::int64_t GetResourceCount(const ResourceInfo* info) const = 0;
    virtual platform::SceneObject& CarrierObject() const = 0;
};

}  // namespace bistro::economy

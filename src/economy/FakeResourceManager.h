#pragma once
// Stands in for the manager of a world that is not loaded (world screens): it holds nothing
// itself; every read goes to the saved contents of the manager named by Id, and additions
// credit that save. Removing is not supported.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "economy/IResourceCarrier.h"
#include "economy/ResourceInfoDatabase.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace bistro::economy {

class FakeResourceManager : public platform::Component, public IResourceCarrier {
public:
    static constexpr const char* kClassName = "FakeResourceManager";

    ResourceInfoDatabase* resourceInfoDatabase = nullptr;
    UpdatedEvent resourcesUpdated;
    AddedEvent resourceAdded;

    const std::string& Id() const { return id_; }
    // Stores the id, then raises ResourcesUpdated: the display now shows that manager's save.
    void SetId(std::string id);

    UpdatedEvent& ResourcesUpdated() override { return resourcesUpdated; }
    AddedEvent& ResourceAdded() override { return resourceAdded; }
    std::vector<ResourcePack> Resources() const override;
    // From this object's position.
    void AddResource(ResourceInfo* info, std::int64_t count) override;
    // Credits the save, raises ResourcesUpdated, then ResourceAdded with a pack of the kind
    // (count 0) and `position`.
    void AddResource(ResourceInfo* info, std::int64_t count, glm::vec3 position);
    // Not supported: logs an error and changes nothing.
    void RemoveResource(ResourceInfo* info, std::int64_t count) override;
    bool HasResource(const ResourceInfo* info, std::int64_t count) const override {
        return GetResourceCount(info) >= count;
    }
    std::int64_t GetResourceCount(const ResourceInfo* info) const override;
    platform::SceneObject& CarrierObject() const override { return sceneObject(); }

    template <class B>
    static void Describe(B& b) {
        b.Field("resourceInfoDatabase", &FakeResourceManager::resourceInfoDatabase);
        b.Field("id", &FakeResourceManager::id_);
        b.Method("SetId", &FakeResourceManager::SetId);
        b.Rule("resourceInfoDatabase", "must name the resource database",
               [](const FakeResourceManager& m) { return m.resourceInfoDatabase != nullptr; });
    }

private:
    std::string id_;
    mutable std::string warnedId_{"\x01"};  // no id yet: the first read of any id may warn
};

}  // namespace bistro::economy

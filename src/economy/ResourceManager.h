#pragma once
// The amounts of resources held by one owner (the player's shared or per-world purse, a
// register, a dining seat), saved under "resources_" + its id.
//
// Counts change in memory only. The manager loads when first activated and writes back
// when destroyed, when the application is paused (not on resume) and when it quits. The
// class-wide saved-contents operations touch the store only and notify no live manager:
// they are for managers that are not loaded (other worlds, migration, world reset).
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "economy/IResourceCarrier.h"
#include "economy/ResourceInfoDatabase.h"
#include "economy/ResourcePack.h"
#include "frame/store/IDProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Event.h"

namespace bistro::economy {

class ResourceManager : public platform::Component, public IResourceCarrier {
public:
    static constexpr const char* kClassName = "ResourceManager";
    static constexpr const char* kSaveKeyPrefix = "resources_";

    // Whether this manager loads and saves itself; one that does not starts empty.
    bool save = true;
    platform::Ref<frame::IDProvider> idProvider;
    // Contents of a manager that has never been saved.
    std::vector<ResourcePack> defaultResources;
    ResourceInfoDatabase* resourceInfoDatabase = nullptr;
    // The live contents: at most one entry per kind, in order of first addition.
    std::vector<ResourcePack> resources;

    UpdatedEvent resourcesUpdated;
    AddedEvent resourceAdded;
    // An amount was removed; the pack names the kind (its count is 0).
    platform::Event<const ResourcePack&> ResourceRemoved;

    // idProvider's id; empty without one.
    std::string Id() const;

    UpdatedEvent& ResourcesUpdated() override { return resourcesUpdated; }
    AddedEvent& ResourceAdded() override { return resourceAdded; }
    std::vector<ResourcePack> Resources() const override { return resources; }
    // Visibly, from this manager's own position.
    void AddResource(ResourceInfo* info, std::int64_t count) override;
    void AddResource(ResourceInfo* info, std::int64_t count, bool discreet);
    // A new kind is appended (one ResourcesUpdated), the count added with no bounds (a
    // negative count lowers it), ResourceAdded raised unless discreet, then ResourcesUpdated.
    virtual void AddResource(ResourceInfo* info, std::int64_t count, glm::vec3 position,
                             bool discreet);
    // Does not check that enough is there (callers ask HasResource first): an entry that
    // reaches 0 or less is removed. Nothing happens, and nothing is raised, for a kind the
    // manager does not hold.
    void RemoveResource(ResourceInfo* info, std::int64_t count) override;
    // Kinds are compared by asset identity; HasResource(kind, 0) holds for an absent kind.
    bool HasResource(const ResourceInfo* info, std::int64_t count) const override {
        return GetResourceCount(info) >= count;
    }
    std::int64_t GetResourceCount(const ResourceInfo* info) const override;
    platform::SceneObject& CarrierObject() const override { return sceneObject(); }

    // Fills the manager from its save, or from defaultResources when it was never saved.
    void LoadResources();
    // Writes the live contents; false when `save` is off or the write was refused.
    bool SaveResources();

    // --- saved contents by manager id (the store of the current application)
    static std::string GetSaveKey(const std::string& id) { return kSaveKeyPrefix + id; }
    static std::string GetSavedResourcesString(const std::string& id, bool warn = true);
    static void SetSavedResourcesString(const std::string& id, const std::string& text);
    // The saved packs, their ids resolved through the database. Empty when nothing usable is
    // saved: an absent key, or a text that is not the saved format (logged once as a
    // warning naming the key). An entry with a negative count is damage and is skipped
    // with a warning. An id the database does not know (a kind renamed or not loaded in
    // this build) is left out of the packs with a warning and goes to `unknown` when
    // given, so that the caller can write it back as it was.
    static std::optional<std::vector<ResourcePack>> GetSavedResources(
        const std::string& id, const ResourceInfoDatabase* database, bool warn = true,
        std::vector<SerializableResourcePack>* unknown = nullptr);
    // Writes the packs, then `kept` (entries of unknown kinds, as read). Nothing is written
    // (and false returned) when any pack names no kind, so a damaged list never replaces
    // the previous save.
    static bool SetSavedResources(const std::string& id, const std::vector<ResourcePack>& packs,
                                  const std::vector<SerializableResourcePack>& kept = {});
    static void ResetSavedResources(const std::string& id);

    void OnFirstActivated() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnAutosave() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("save", &ResourceManager::save);
        b.Field("idProvider", &ResourceManager::idProvider);
        b.Field("defaultResources", &ResourceManager::defaultResources);
        b.Field("resourceInfoDatabase", &ResourceManager::resourceInfoDatabase);
        b.Method("LoadResources", &ResourceManager::LoadResources);
        b.Method("SaveResources", &ResourceManager::SaveResources);
        b.Rule("idProvider", "a manager that saves needs an id provider",
               [](const ResourceManager& m) { return !m.save || static_cast<bool>(m.idProvider); });
        b.Rule("resourceInfoDatabase", "a manager that saves needs the resource database",
               [](const ResourceManager& m) { return !m.save || m.resourceInfoDatabase; });
        b.Rule("defaultResources", "every default entry must name a kind",
               [](const ResourceManager& m) {
                   for (const ResourcePack& p : m.defaultResources) {
                       if (!p.resourceInfo) return false;
                   }
                   return true;
               });
    }

private:
    ResourcePack* Find(const ResourceInfo* info);
    // The lifecycle saves: only once this manager has loaded, so one destroyed before its
    // first activation cannot overwrite its save with an empty list.
    void SaveIfLoaded();

    bool loaded_ = false;
    // Saved entries of kinds this build does not know, written back with every save.
    std::vector<SerializableResourcePack> keptUnknown_;
};

}  // namespace bistro::economy

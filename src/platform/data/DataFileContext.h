#pragma once
// Field reading for one scene or prefab file (one prefab instance): the ids of its objects,
// including those inside its prefab instances as "<instance id>/<inner id>", prefab
// templates as "prefab:Name", and assets by name.
#include <string>
#include <unordered_map>

#include "platform/core/Reflection.h"

namespace bistro::platform {

class AssetDatabase;
class PrefabLibrary;

class DataFileContext final : public LoadContext {
public:
    DataFileContext(std::string fileName, PrefabLibrary& prefabs, AssetDatabase& assets);

    const std::string& fileName() const override { return fileName_; }
    SceneObject* ResolveObject(const std::string& id) override;
    Asset* ResolveAsset(const std::string& name) override;
    std::string MissingObjectMessage(const std::string& id) const override;
    std::string MissingAssetMessage(const std::string& name) const override;

    // Registers an object id of this file; false (with an error at pointer) when taken.
    bool AddId(const std::string& id, SceneObject* object, const std::string& pointer);
    SceneObject* FindId(const std::string& id) const;
    // Makes every id of an instance's file reachable here as "<instanceId>/<id>".
    void AddInstanceIds(const std::string& instanceId, const DataFileContext& instance);

private:
    struct Entry {
        SceneObject* object;
        std::string pointer;
    };
    std::string fileName_;
    PrefabLibrary& prefabs_;
    AssetDatabase& assets_;
    std::unordered_map<std::string, Entry> ids_;
};

}  // namespace bistro::platform

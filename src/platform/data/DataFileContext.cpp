/*
 * Resolves the references met while reading one scene or prefab file: a prefab reference goes to
 * the library, another object id to ids_, an asset name to the database. Ids must be registered
 * through AddId or AddInstanceIds before a field naming them is resolved, since an unknown id
 * simply gives null.
 */
#include "platform/data/DataFileContext.h"

#include "platform/data/AssetDatabase.h"
#include "platform/data/PrefabLibrary.h"

namespace bistro::platform {

DataFileContext::DataFileContext(std::string fileName, PrefabLibrary& prefabs,
                                 AssetDatabase& assets)
    : fileName_(std::move(fileName)), prefabs_(prefabs), assets_(assets) {}

SceneObject* DataFileContext::ResolveObject(const std::string& id) {
    if (IsPrefabReference(id)) return prefabs_.Template(PrefabNameOf(id), *this);
    return FindId(id);
}

Asset* DataFileContext::ResolveAsset(const std::string& name) {
    std::vector<std::string> errors;
    Asset* a = assets_.Load(name, errors);
    // Load hands the lines back instead of logging them, so they appear among this file's errors.
    for (auto& e : errors) AddErrorLine(std::move(e));
    return a;
}

std::string DataFileContext::MissingObjectMessage(const std::string& id) const {
    if (IsPrefabReference(id)) return prefabs_.MissingMessage(PrefabNameOf(id));
    return LoadContext::MissingObjectMessage(id);
}

std::string DataFileContext::MissingAssetMessage(const std::string& name) const {
    return assets_.IsMalformed(name) ? "asset \"" + name + "\" has errors"
                                     : LoadContext::MissingAssetMessage(name);
}

bool DataFileContext::AddId(const std::string& id, SceneObject* object,
                            const std::string& pointer) {
    // On a duplicate, emplace leaves the first object in place, so lookups keep finding it.
    auto [it, added] = ids_.emplace(id, Entry{object, pointer});
    if (!added) {
        Fail(pointer, "duplicate id \"" + id + "\" (first used at " +
                          (it->second.pointer.empty() ? "/" : it->second.pointer) + ")");
    }
    return added;
}

SceneObject* DataFileContext::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second.object;
}

void DataFileContext::AddInstanceIds(const std::string& instanceId,
                                     const DataFileContext& instance) {
    // Inner id "hinge" of instance "door" becomes "door/hinge"; ids the instance took from its own
    // instances gain one more prefix. A key already present is kept.
    for (const auto& [id, entry] : instance.ids_) ids_.emplace(instanceId + "/" + id, entry);
}

}  // namespace bistro::platform

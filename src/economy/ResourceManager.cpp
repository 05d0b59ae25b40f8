/*
 * Keeps one owner's resource amounts in a list and carries them to and from the preferences store
 * as JSON text. Loading feeds each saved or default pack through the same AddResource that live
 * changes use, with discreet set, so the list is built in one place. The pause, quit, autosave and
 * destroy hooks write only after LoadResources has set loaded_. Entries whose id has no kind wait
 * in keptUnknown_ between load and save, and the static functions reach the store by id without an
 * instance.
 */
#include "economy/ResourceManager.h"

#include <algorithm>
#include <limits>

#include "economy/ListHolder.h"
#include "economy/MathUtil.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::economy {

using platform::Application;
namespace Log = platform::Log;

std::string ResourceManager::Id() const {
    const frame::IDProvider* p = idProvider.Get();
    return p ? p->ID() : std::string();
}

// The pointer leads into the resources vector, so it is good only until an entry is added or
// erased.
ResourcePack* ResourceManager::Find(const ResourceInfo* info) {
    for (ResourcePack& p : resources) {
        if (p.resourceInfo == info) return &p;
    }
    return nullptr;
}

std::int64_t ResourceManager::GetResourceCount(const ResourceInfo* info) const {
    for (const ResourcePack& p : resources) {
        if (p.resourceInfo == info) return p.count;
    }
    return 0;
}

void ResourceManager::AddResource(ResourceInfo* info, std::int64_t count) {
    AddResource(info, count, transform().position(), false);
}

void ResourceManager::AddResource(ResourceInfo* info, std::int64_t count, bool discreet) {
    AddResource(info, count, transform().position(), discreet);
}

void ResourceManager::AddResource(ResourceInfo* info, std::int64_t count, glm::vec3 position,
                                  bool discreet) {
    if (!info) {
        Log::Error("ResourceManager \"{}\": AddResource without a resource kind", Id());
        return;
    }
    ResourcePack* entry = Find(info);
    if (!entry) {
        // Growing the vector can move its entries, and listeners run inside Raise, so the pointer
        // has to be looked up again before the count is touched.
        resources.emplace_back(info, 0);
        resourcesUpdated.Raise();
        // A listener may have changed the list.
        entry = Find(info);
        if (!entry) return;
    }
    entry->count = MathUtil::SaturatingAdd(entry->count, count);
    if (!discreet) {
        // Listeners get a copy, because one that adds another kind could move the vector under a
        // reference. The copy holds the new total, not the amount added: 3 added to 5 arrives as
        // 8.
        const ResourcePack snapshot = *entry;
        resourceAdded.Raise(snapshot, position);
    }
    resourcesUpdated.Raise();
}

void ResourceManager::RemoveResource(ResourceInfo* info, std::int64_t count) {
    auto it = std::find_if(resources.begin(), resources.end(),
                           [info](const ResourcePack& p) { return p.resourceInfo == info; });
    if (it == resources.end()) return;
    // Negated with care: the most negative count has no positive twin.
    const std::int64_t lowered = count == std::numeric_limits<std::int64_t>::min()
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : -count;
    it->count = MathUtil::SaturatingAdd(it->count, lowered);
    if (it->count <= 0) resources.erase(it);
    // The iterator is invalid once the entry is erased, so the event's pack is built from the kind
    // alone.
    const ResourcePack removed(info, 0);
    ResourceRemoved.Raise(removed);
    resourcesUpdated.Raise();
}

void ResourceManager::LoadResources() {
    if (!save) return;
    loaded_ = true;
    const std::string id = Id();
    if (id.empty()) {
        Log::Error("ResourceManager on \"{}\" has no id: it starts empty and will not save",
                   sceneObject().name());
        return;
    }
    // GetSavedResources appends to this list, so without clearing it a second load would keep the
    // same entries twice.
    keptUnknown_.clear();
    std::optional<std::vector<ResourcePack>> saved =
        GetSavedResources(id, resourceInfoDatabase, true, &keptUnknown_);
    // Only a missing or unreadable save brings the defaults. A saved list with no entries still
    // counts as a save, so an owner who spent everything is not given the defaults again.
    if (!saved) {
        for (const ResourcePack& p : defaultResources) AddResource(p.resourceInfo, p.count, true);
        return;
    }
    // Two saved entries with the same id end up as one here: 5 and 3 become a single entry of 8.
    for (const ResourcePack& p : *saved) AddResource(p.resourceInfo, p.count, true);
    resourcesUpdated.Raise();
}

bool ResourceManager::SaveResources() {
    if (!save) return false;
    const std::string id = Id();
    if (id.empty()) return false;
    return SetSavedResources(id, resources, keptUnknown_);
}

// SaveResources checks the id again, so a manager that loaded without one still writes nothing.
void ResourceManager::SaveIfLoaded() {
    if (loaded_) SaveResources();
}

void ResourceManager::OnFirstActivated() {
    LoadResources();
}
void ResourceManager::OnDestroyed() {
    SaveIfLoaded();
}
void ResourceManager::OnApplicationPause(bool paused) {
    if (paused) SaveIfLoaded();
}
void ResourceManager::OnApplicationQuit() {
    SaveIfLoaded();
}

void ResourceManager::OnAutosave() {
    SaveIfLoaded();
}

// ------------------------------------------------------------------ saved contents

std::string ResourceManager::GetSavedResourcesString(const std::string& id, bool warn) {
    // The entry's type is looked at before its text is fetched. An absent key and a value of
    // another type both come back as an empty string, which GetSavedResources takes as never
    // saved.
    const std::string key = GetSaveKey(id);
    const auto& prefs = Application::Current().prefs();
    const std::optional<platform::PrefEntry> entry = prefs.Entry(key);
    if (!entry) return "";
    if (entry->type != platform::PrefType::String) {
        if (warn)
            Log::Warning(
                "saved resources under \"{}\" are unreadable (a number, {}); treated as never "
                "saved",
                key, entry->text);
        return "";
    }
    return prefs.GetString(key, "");
}

void ResourceManager::SetSavedResourcesString(const std::string& id, const std::string& text) {
    Application::Current().prefs().SetString(GetSaveKey(id), text);
}

std::optional<std::vector<ResourcePack>> ResourceManager::GetSavedResources(
    const std::string& id, const ResourceInfoDatabase* database, bool warn,
    std::vector<SerializableResourcePack>* unknown) {
    const std::string text = GetSavedResourcesString(id, warn);
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<ListHolder_SerializableResourcePack> holder = ParseResourcePackList(text, &error);
    if (!holder) {
        if (warn)
            Log::Warning("saved resources under \"{}\" are unreadable ({}); treated as never saved",
                         GetSaveKey(id), error);
        return std::nullopt;
    }
    std::vector<ResourcePack> packs;
    for (const SerializableResourcePack& s : holder->list) {
        // This test comes before the lookup, so a negative entry reaches neither the packs nor
        // `unknown`, and the next save built from them no longer has it.
        if (s.count < 0) {
            if (warn)
                Log::Warning(
                    "saved resources under \"{}\": the count of \"{}\" is negative ({}); "
                    "read as none",
                    GetSaveKey(id), s.id, s.count);
            continue;
        }
        // Without a database each remaining entry counts as unknown, so a caller that passes
        // `unknown` can still write them all back.
        ResourceInfo* info = database ? database->FindById(s.id) : nullptr;
        if (!info) {
            if (warn)
                Log::Warning("saved resources under \"{}\": unknown kind \"{}\" ({}) {}",
                             GetSaveKey(id), s.id, s.count,
                             unknown ? "kept in the save as it is" : "left out");
            if (unknown) unknown->push_back(s);
            continue;
        }
        packs.emplace_back(info, s.count);
    }
    return packs;
}

bool ResourceManager::SetSavedResources(const std::string& id,
                                        const std::vector<ResourcePack>& packs,
                                        const std::vector<SerializableResourcePack>& kept) {
    // The whole list is built before the store is touched, which lets a bad pack end the call with
    // the old text intact.
    ListHolder_SerializableResourcePack holder;
    for (const ResourcePack& p : packs) {
        if (!p.resourceInfo) {
            Log::Warning("resources under \"{}\" not saved: an entry names no kind",
                         GetSaveKey(id));
            return false;
        }
        holder.list.push_back(p.GetSerializable());
    }
    holder.list.insert(holder.list.end(), kept.begin(), kept.end());
    SetSavedResourcesString(id, ToJsonText(holder));
    return true;
}

// With the key gone, the next manager to load under this id starts from its defaultResources.
void ResourceManager::ResetSavedResources(const std::string& id) {
    Application::Current().prefs().DeleteKey(GetSaveKey(id));
}

}  // namespace bistro::economy

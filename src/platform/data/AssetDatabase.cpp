/*
 * Finds assets by name, reading and checking each one when it is first asked for. The first
 * request that misses the loaded assets parses the whole folder into an index; a load then creates
 * the object, registers it, fills its fields and checks its rules. References to other assets come
 * back through AssetFileContext into the same Load, so one request can load a whole graph. A name
 * that fails keeps its error lines, which later requests repeat without reading the asset again.
 */
#include "platform/data/AssetDatabase.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/data/JsonFile.h"
#include "platform/data/PrefabLibrary.h"

namespace bistro::platform {

namespace {

// Field reading for one asset: other assets by name, prefab templates, nothing else.
class AssetFileContext final : public LoadContext {
public:
    AssetFileContext(std::string file, AssetDatabase& db, PrefabLibrary* prefabs)
        : file_(std::move(file)), db_(db), prefabs_(prefabs) {}

    const std::string& fileName() const override { return file_; }

    // Null covers two cases, a scene object's id and a prefab that cannot be had;
    // MissingObjectMessage tells them apart.
    SceneObject* ResolveObject(const std::string& id) override {
        if (prefabs_ && IsPrefabReference(id)) return prefabs_->Template(PrefabNameOf(id), *this);
        return nullptr;
    }

    Asset* ResolveAsset(const std::string& name) override {
        // The collecting overload is used so that faults of a referenced asset join those of the
        // asset naming it, instead of being logged on their own.
        std::vector<std::string> errors;
        Asset* a = db_.Load(name, errors);
        for (auto& e : errors) AddErrorLine(std::move(e));
        return a;
    }

    std::string MissingObjectMessage(const std::string& id) const override {
        if (IsPrefabReference(id)) {
            return prefabs_ ? prefabs_->MissingMessage(PrefabNameOf(id))
                            : "no prefabs to refer to here";
        }
        return "an asset cannot refer to the scene object \"" + id +
               "\"; it may name a prefab as \"" + std::string(kPrefabReferencePrefix) + "Name\"";
    }

    std::string MissingAssetMessage(const std::string& name) const override {
        return db_.IsMalformed(name) ? "asset \"" + name + "\" has errors"
                                     : "no asset named \"" + name + "\"";
    }

private:
    std::string file_;
    AssetDatabase& db_;
    PrefabLibrary* prefabs_;
};

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path assetsDir) : dir_(std::move(assetsDir)) {}
AssetDatabase::~AssetDatabase() = default;

Asset* AssetDatabase::Find(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset* AssetDatabase::Load(const std::string& name) {
    if (Asset* a = Find(name)) return a;
    std::vector<std::string> errors;
    Asset* a = Load(name, errors);
    // The collecting overload stays silent about a name no file defines, so the line is added
    // here.
    if (!a && errors.empty()) errors.push_back("no asset named \"" + name + "\"");
    if (!indexErrorsLogged_) {
        // Faults of files that could not even be indexed would otherwise go unseen.
        indexErrorsLogged_ = true;
        // Done on the first call that gets this far, even if its own asset loads well.
        errors.insert(errors.end(), indexErrors_.begin(), indexErrors_.end());
    }
    // A file that failed to parse can appear both under its name and among the index errors.
    RemoveRepeatedLines(errors);
    for (const auto& e : errors) Log::Error("{}", e);
    return a;
}

Asset* AssetDatabase::Load(const std::string& name, std::vector<std::string>& errors) {
    if (Asset* a = Find(name)) return a;
    EnsureIndexed();
    // Tested before index_, where a failed asset still has its entry and would otherwise be loaded
    // again.
    if (auto f = failed_.find(name); f != failed_.end()) {
        errors.insert(errors.end(), f->second.begin(), f->second.end());
        return nullptr;
    }
    if (auto it = index_.find(name); it != index_.end()) return LoadEntry(name, it->second, errors);
    // Comes last, so a good definition of the name in another file wins over a broken one.
    if (auto u = unindexed_.find(name); u != unindexed_.end()) {
        errors.insert(errors.end(), u->second.begin(), u->second.end());
    }
    return nullptr;
}

Status AssetDatabase::LoadAll() {
    std::vector<std::string> errors;
    LoadAll(errors);
    if (errors.empty()) return Status::Ok();
    return Error{JoinLines(errors)};
}

void AssetDatabase::LoadAll(std::vector<std::string>& errors) {
    EnsureIndexed();
    // Gathered in a list of its own, so that removing repeats leaves lines the caller already had
    // untouched. Repeats are expected: a broken asset is reported again by the assets that refer
    // to it.
    std::vector<std::string> found = indexErrors_;
    for (const auto& name : indexOrder_) Load(name, found);
    RemoveRepeatedLines(found);
    errors.insert(errors.end(), found.begin(), found.end());
}

// Does not index the folder itself, so it answers false until a load has done so. A broken
// definition does not count when the name is also indexed or already present.
bool AssetDatabase::IsMalformed(const std::string& name) const {
    return failed_.count(name) > 0 ||
           (unindexed_.count(name) > 0 && !index_.count(name) && !Find(name));
}

Asset* AssetDatabase::LoadEntry(const std::string& name, const IndexEntry& entry,
                                std::vector<std::string>& errors) {
    std::unique_ptr<Asset> owned = entry.cls->createAsset();
    Asset* asset = owned.get();
    asset->SetName(name);
    // Findable before its fields are read, so that a cycle of references ends here.
    Add(std::move(owned));
    AssetFileContext ctx(entry.file, *this, prefabs());
    const std::string fieldsPointer = entry.pointer + "/fields";
    bool ok = true;
    if (auto f = entry.json->find("fields"); f != entry.json->end()) {
        ok = entry.cls->ReadFields(asset, *f, ctx, fieldsPointer);
    }
    // Rules are checked once the fields were read without fault, so they do not judge a
    // half-filled asset.
    if (ok) ok = entry.cls->CheckRules(asset, ctx, fieldsPointer);
    if (!ok || ctx.failed()) {
        // After this Find misses the name, and the next Load reaches the lines kept in failed_.
        Reject(name);
        failed_[name] = ctx.errors();
        errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
        return nullptr;
    }
    asset->OnLoaded();
    return asset;
}

void AssetDatabase::Add(std::unique_ptr<Asset> asset) {
    Reject(asset->name());  // a different class under the same name: the old one stops being found
    // The plain pointer is taken before the next line moves ownership into the map.
    order_.push_back(asset.get());
    assets_[asset->name()] = std::move(asset);
}

void AssetDatabase::Reject(const std::string& name) {
    auto it = assets_.find(name);
    if (it == assets_.end()) return;
    order_.erase(std::remove(order_.begin(), order_.end(), it->second.get()), order_.end());
    // Moved aside rather than destroyed, since pointers to it may already have been handed out.
    rejected_.push_back(std::move(it->second));
    assets_.erase(it);
}

PrefabLibrary* AssetDatabase::prefabs() const {
    if (prefabs_) return prefabs_;
    // The application's prefabs apply to its own database alone; another one without SetPrefabs
    // gets null, and its prefab references are reported as missing.
    if (Application::HasCurrent() && &Application::Current().assets() == this) {
        return &PrefabLibrary::Of(Application::Current());
    }
    return nullptr;
}

// ---------------------------------------------------------------- index

void AssetDatabase::EnsureIndexed() {
    if (indexed_) return;
    // Set before the walk, which happens once: files added to the folder later are not seen.
    indexed_ = true;
    for (const auto& path : ListJsonFiles(dir_)) IndexFile(path);
}

void AssetDatabase::IndexFile(const std::filesystem::path& path) {
    Result<Json> doc = ReadJsonFile(path);
    if (!doc) {
        indexErrors_.push_back(doc.error());
        // Most files hold one asset named after the file: name the fault, not a missing asset.
        unindexed_.emplace(path.stem().string(), std::vector<std::string>{doc.error()});
        return;
    }
    const std::string file = DisplayPath(path);
    FileErrors errors(file);
    const Json& j = *doc;
    // The "assets" member selects the list form. Stray members beside it are reported, yet the
    // list is still indexed.
    if (j.is_object() && j.contains("assets")) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != "assets") {
                errors.Fail("/" + EscapeJsonPointer(it.key()),
                            "unknown member \"" + it.key() + "\" beside \"assets\"");
            }
        }
        const Json& list = j["assets"];
        if (!list.is_array()) {
            errors.Fail("/assets", "expected a list of assets, found " + JsonTypeName(list));
        } else {
            for (std::size_t i = 0; i < list.size(); ++i) {
                // The empty default makes a name compulsory in a list, where the file's stem could
                // not tell the entries apart.
                IndexEntryOf(list[i], file, "/assets/" + std::to_string(i), "", errors);
            }
        }
    } else {
        IndexEntryOf(j, file, "", path.stem().string(), errors);
    }
    indexErrors_.insert(indexErrors_.end(), errors.errors().begin(), errors.errors().end());
}

void AssetDatabase::IndexEntryOf(const Json& j, const std::string& file, const std::string& pointer,
                                 const std::string& defaultName, LoadContext& errors) {
    if (!j.is_object()) {
        errors.Fail(pointer, "expected an asset {\"class\", \"name\", \"fields\"}, found " +
                                 JsonTypeName(j));
        return;
    }
    // The error list is shared by the whole file, so this marks where the lines of this asset
    // begin: with two lines from earlier entries it is 2, and unindexed_ receives the third
    // onwards.
    const std::size_t firstError = errors.errors().size();
    // Checking goes on after a fault, so that one pass reports all that is wrong with the entry.
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "class" && it.key() != "name" && it.key() != "fields") {
            errors.Fail(pointer + "/" + EscapeJsonPointer(it.key()),
                        "unknown member \"" + it.key() + "\" of an asset (class, name, fields)");
            ok = false;
        }
    }
    const ClassInfo* cls = nullptr;
    auto c = j.find("class");
    if (c == j.end() || !c->is_string()) {
        errors.Fail(pointer + "/class", "an asset needs its \"class\" name");
        ok = false;
    } else {
        cls = ClassRegistry::Global().Find(c->get<std::string>());
        if (!cls || !cls->isAsset) {
            errors.Fail(pointer + "/class",
                        (cls ? "\"" + c->get<std::string>() + "\" is not an asset class"
                             : "unknown asset class \"" + c->get<std::string>() + "\""));
            ok = false;
        }
    }
    std::string name = defaultName;
    auto n = j.find("name");
    if (n != j.end()) {
        if (!n->is_string() || n->get<std::string>().empty()) {
            // The default name stays in place, so a single-asset file with a bad "name" is still
            // recorded under its stem.
            errors.Fail(pointer + "/name", "expected a name, found " + JsonTypeName(*n));
            ok = false;
        } else {
            name = n->get<std::string>();
        }
    } else if (name.empty()) {
        errors.Fail(pointer, "an asset in a list needs a \"name\"");
        ok = false;
    }
    if (!ok) {
        if (!name.empty()) {
            unindexed_[name].assign(
                errors.errors().begin() + static_cast<std::ptrdiff_t>(firstError),
                errors.errors().end());
        }
        return;
    }
    // The first definition keeps the name. The second is not put in unindexed_, because the name
    // itself can still be loaded.
    if (auto dup = index_.find(name); dup != index_.end()) {
        errors.Fail(n != j.end() ? pointer + "/name" : pointer,
                    "asset name \"" + name + "\" is already used by " + dup->second.file +
                        (dup->second.pointer.empty() ? "" : " at " + dup->second.pointer));
        return;
    }
    // The entry holds its own copy of the JSON, since the parsed document is gone by the time
    // LoadEntry reads the fields.
    index_.emplace(name, IndexEntry{file, pointer, cls, std::make_shared<const Json>(j)});
    indexOrder_.push_back(name);
}

}  // namespace bistro::platform

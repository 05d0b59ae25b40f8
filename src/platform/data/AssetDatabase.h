#pragma once
// The application's data assets, by name. Assets are loaded from JSON files under the
// assets folder on first use (or all at once by LoadAll) and live as long as the
// application, so their state and listener lists survive scene loads.
//
// The folder is indexed once (name -> file); a file holds one asset
// {"class", "name", "fields"} (the name defaults to the file's stem) or several
// {"assets": [...]}. See docs/data-format.md.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/JsonFwd.h"
#include "platform/core/Result.h"

namespace bistro::platform {

struct ClassInfo;
class LoadContext;
class PrefabLibrary;

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path assetsDir = {});
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The named asset, loading its file if needed; nullptr (one error line) when there is
    // no such asset or its file is malformed.
    Asset* Load(const std::string& name);
    template <class T>
    T* Load(const std::string& name) {
        return dynamic_cast<T*>(Load(name));
    }
    // As Load, but the error lines of a malformed asset (and of the assets it refers to)
    // go to `errors` instead of the log. A name that no file defines adds nothing.
    Asset* Load(const std::string& name, std::vector<std::string>& errors);
    // Loads every asset of every file; the status holds every error, one a line.
    Status LoadAll();
    void LoadAll(std::vector<std::string>& errors);
    // True when a file defines the asset but it could not be loaded.
    bool IsMalformed(const std::string& name) const;

    // An asset made in code (tests, defaults); replaces nothing: a second Create of the
    // same name returns the first one if it has the same class.
    template <class T>
    T& Create(const std::string& name) {
        if (Asset* existing = Find(name)) {
            if (auto* t = dynamic_cast<T*>(existing)) return *t;
        }
        auto a = std::make_unique<T>();
        a->SetName(name);
        T& ref = *a;
        Add(std::move(a));
        ref.OnLoaded();
        return ref;
    }
    // Already loaded or created; never touches files.
    Asset* Find(const std::string& name) const;
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& a : order_) {
            if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
        }
        return out;
    }

    const std::filesystem::path& assetsDir() const { return dir_; }
    // Where "prefab:Name" values in asset fields resolve. Unset, the database of the current
    // application uses that application's prefabs.
    void SetPrefabs(PrefabLibrary* prefabs) { prefabs_ = prefabs; }

private:
    struct IndexEntry {
        std::string file;     // as shown in error lines
        std::string pointer;  // of the asset inside its file: "" or "/assets/<i>"
        const ClassInfo* cls = nullptr;
        std::shared_ptr<const Json> json;  // by pointer, so that this header needs no JSON
    };

    void Add(std::unique_ptr<Asset> asset);
    void Reject(const std::string& name);
    void EnsureIndexed();
    void IndexFile(const std::filesystem::path& path);
    void IndexEntryOf(const Json& j, const std::string& file, const std::string& pointer,
                      const std::string& defaultName, LoadContext& errors);
    Asset* LoadEntry(const std::string& name, const IndexEntry& entry,
                     std::vector<std::string>& errors);
    PrefabLibrary* prefabs() const;

    std::filesystem::path dir_;
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<Asset*> order_;

    bool indexed_ = false;
    bool indexErrorsLogged_ = false;
    std::vector<std::string> indexErrors_;
    std::unordered_map<std::string, IndexEntry> index_;
    std::vector<std::string> indexOrder_;
    // Malformed assets: their error lines, and the objects themselves, kept alive because
    // an asset of the same cycle may already point at them.
    std::unordered_map<std::string, std::vector<std::string>> failed_;
    // Names that only a file which could not be indexed would define (a syntax error in
    // Tomato.json, an unknown class): their faults, reported instead of "no asset named".
    std::unordered_map<std::string, std::vector<std::string>> unindexed_;
    std::vector<std::unique_ptr<Asset>> rejected_;
    PrefabLibrary* prefabs_ = nullptr;
};

}  // namespace bistro::platform

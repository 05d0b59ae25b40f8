#pragma once
// The application's data assets, by name. Assets are loaded from JSON files under the
// assets folder on first use (or all at once by LoadAll) and live as long as the
// application, so their state and listener lists survive scene loads.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Reflection.h"
#include "platform/core/Result.h"

namespace bistro::platform {

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path assetsDir = {});
    ~AssetDatabase();

    // The named asset, loading its file if needed; nullptr (one error line) when there is
    // no such asset or its file is malformed.
    Asset* Load(const std::string& name);
    template <class T>
    T* Load(const std::string& name) {
        return dynamic_cast<T*>(Load(name));
    }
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

private:
    void Add(std::unique_ptr<Asset> asset);

    std::filesystem::path dir_;
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
    std::vector<Asset*> order_;
};

}  // namespace bistro::platform

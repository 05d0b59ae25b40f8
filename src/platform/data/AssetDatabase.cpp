#include "platform/data/AssetDatabase.h"

#include "platform/core/Log.h"

namespace bistro::platform {

AssetDatabase::AssetDatabase(std::filesystem::path assetsDir) : dir_(std::move(assetsDir)) {}
AssetDatabase::~AssetDatabase() = default;

Asset* AssetDatabase::Find(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second.get();
}

Asset* AssetDatabase::Load(const std::string& name) {
    if (Asset* a = Find(name)) return a;
    // File loading comes with the data loader.
    Log::Error("no asset named \"{}\"", name);
    return nullptr;
}

void AssetDatabase::Add(std::unique_ptr<Asset> asset) {
    order_.push_back(asset.get());
    assets_[asset->name()] = std::move(asset);
}

}  // namespace bistro::platform

#pragma once
// A load context for reading fields that name assets but no scene object: asset names are
// found in the current application's database.
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Reflection.h"

namespace bistro::test {

class AssetsOnlyContext : public platform::LoadContext {
public:
    const std::string& fileName() const override { return file_; }
    platform::SceneObject* ResolveObject(const std::string&) override { return nullptr; }
    platform::Asset* ResolveAsset(const std::string& name) override {
        return platform::Application::Current().assets().Find(name);
    }

private:
    std::string file_ = "test.json";
};

}  // namespace bistro::test

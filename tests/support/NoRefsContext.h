#pragma once
// A load context for reading fields that name no scene object and no asset.
#include <string>

#include "platform/core/Describe.h"
#include "platform/core/Reflection.h"

namespace bistro::test {

class NoRefsContext : public platform::LoadContext {
public:
    explicit NoRefsContext(std::string fileName) : file_(std::move(fileName)) {}
    const std::string& fileName() const override { return file_; }
    platform::SceneObject* ResolveObject(const std::string&) override { return nullptr; }
    platform::Asset* ResolveAsset(const std::string&) override { return nullptr; }

private:
    std::string file_;
};

}  // namespace bistro::test

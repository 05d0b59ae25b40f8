#pragma once
// Reading the JSON files of the data folder. Comments (// and /* */) are allowed, so that
// designers can annotate their files.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "platform/core/Result.h"

namespace bistro::platform {

// How a data file is named in error lines: the path as given, with '/' separators.
std::string DisplayPath(const std::filesystem::path& path);

// The parsed document within the data file bounds (BoundedJson.h), or one error line naming
// the file, and for a syntax error its line, column and byte offset, for a bound its JSON
// pointer. Only a regular file is read.
Result<Json> ReadJsonFile(const std::filesystem::path& path);
Result<Json> ParseJsonText(const std::string& text, const std::string& fileName);

// Error collection for a file that holds no references (lists, indexes).
class FileErrors final : public LoadContext {
public:
    explicit FileErrors(std::string fileName) : fileName_(std::move(fileName)) {}
    const std::string& fileName() const override { return fileName_; }
    SceneObject* ResolveObject(const std::string&) override { return nullptr; }
    Asset* ResolveAsset(const std::string&) override { return nullptr; }

private:
    std::string fileName_;
};

// Every *.json file below dir, in a stable (sorted) order; none when dir does not exist.
std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& dir);

// Lines in first-seen order without repeats (one fault met through several paths).
void RemoveRepeatedLines(std::vector<std::string>& lines);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace bistro::platform

/*
 * Turns data files into parsed JSON or one error line, and tidies lists of such lines.
 * ReadJsonFile hands the bounded text and display name to ParseJsonText, which puts that name
 * before the parser's message.
 */
#include "platform/data/JsonFile.h"

#include <algorithm>
#include <unordered_set>

#include "platform/data/BoundedFile.h"
#include "platform/data/BoundedJson.h"

namespace bistro::platform {

// Works on the text alone, so a missing file can be named too: "data/./x/../a.json" gives
// "data/a.json".
std::string DisplayPath(const std::filesystem::path& path) {
    return path.lexically_normal().generic_string();
}

Result<Json> ParseJsonText(const std::string& text, const std::string& fileName) {
    Result<Json> doc = ParseBoundedJson(text, JsonLimits::DataFile());
    if (!doc) return Error{fileName + ": " + doc.error()};
    return doc;
}

Result<Json> ReadJsonFile(const std::filesystem::path& path) {
    const std::string name = DisplayPath(path);
    Result<std::string> text = ReadBoundedFile(path, JsonLimits::DataFile().maxBytes);
    if (!text) return Error{name + ": " + text.error()};
    return ParseJsonText(text.value(), name);
}

std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
    }
    // Directory iteration has no specified order, so the sort is what makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

void RemoveRepeatedLines(std::vector<std::string>& lines) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> out;
    for (auto& l : lines) {
        // insert copies the line into seen before the move empties it; {"a", "b", "a"} becomes
        // {"a", "b"}.
        if (seen.insert(l).second) out.push_back(std::move(l));
    }
    lines = std::move(out);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        // The separator waits until out holds text, so {"a", "b"} gets one newline, between them.
        if (!out.empty()) out += '\n';
        out += l;
    }
    return out;
}

}  // namespace bistro::platform

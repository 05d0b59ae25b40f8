/*
 * Turns data files into parsed JSON or one printable error line. ReadJsonFile loads the bytes and
 * hands them to ParseJsonText, which converts a syntax exception into an Error with a position, so
 * callers only have to test a Result. ListJsonFiles finds the files to read, and the line helpers
 * tidy error lines that were already collected.
 */
#include "platform/data/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_set>

namespace bistro::platform {

std::string DisplayPath(const std::filesystem::path& path) {
    return path.lexically_normal().generic_string();
}

Result<Json> ParseJsonText(const std::string& text, const std::string& fileName) {
    // The parser reports syntax errors by exception; it stops here, inside the reader.
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1 and names the character that could not be read.
        const std::size_t offset = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        std::size_t line = 1;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < offset; ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        std::string what = e.what();
        // Drop the library's own prefix and position ("[json...] parse error at line 1, column 2:
        // ").
        if (auto col = what.find("column "); col != std::string::npos) {
            if (auto colon = what.find(": ", col); colon != std::string::npos)
                what = what.substr(colon + 2);
        }
        return Error{fileName + ": line " + std::to_string(line) + ", column " +
                     std::to_string(offset - lineStart + 1) + " (byte offset " +
                     std::to_string(offset) + "): " + what};
    }
}

Result<Json> ReadJsonFile(const std::filesystem::path& path) {
    const std::string name = DisplayPath(path);
    // Binary mode keeps the text byte for byte, so a reported offset fits the file on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Error{name + ": cannot open the file"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Error{name + ": cannot read the file"};
    return ParseJsonText(text.str(), name);
}

std::vector<std::filesystem::path> ListJsonFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") out.push_back(it->path());
    }
    // Directory order is unspecified. PrefabLibrary depends on this sort when two files share a
    // name, because the first path wins.
    std::sort(out.begin(), out.end());
    return out;
}

void RemoveRepeatedLines(std::vector<std::string>& lines) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> out;
    for (auto& l : lines) {
        // The set stores its own copy of the line before the move empties it.
        if (seen.insert(l).second) out.push_back(std::move(l));
    }
    lines = std::move(out);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        if (!out.empty()) out += '\n';
        out += l;
    }
    return out;
}

}  // namespace bistro::platform

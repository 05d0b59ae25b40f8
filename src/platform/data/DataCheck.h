#pragma once
// `bistro check`: validates a whole data folder without running it.
#include <filesystem>
#include <string>
#include <vector>

namespace bistro::platform {

// Parses every asset, prefab and scene of dataDir (all of them, past the first fault),
// resolves references and prefab overrides, runs the data rules, and checks the scene list
// (names with files, no repeats) and that object ids are unique in each file. Returns every
// error line, each naming its file and JSON pointer, once, in the file that holds the fault
// (a file that only names a malformed asset or prefab adds no line); empty when the data is
// sound.
// Uses the current application when there is one (its own assets and scenes are left
// alone), else a private one for the duration of the check.
std::vector<std::string> CheckData(const std::filesystem::path& dataDir);

}  // namespace bistro::platform

#pragma once
// The ids that players' saves depend on (resource kinds, item kinds, holders and purses,
// pads), listed in data/saved-ids.json. A save names them in its keys and texts, so an id
// that leaves the data (renamed, say) would make the next autosave drop or overwrite what
// was saved under it. The list only grows: every world or data change adds its new ids.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bistro::game {

inline constexpr const char* kSavedIdsFile = "saved-ids.json";

// Kind ("resources", "items", "holders", "unlockables") to ids.
using SavedIds = std::map<std::string, std::set<std::string>>;

// The ids the data folder's assets and scenes give; the error lines of files that do not
// build are left to the data check.
SavedIds CollectSavedIds(const std::filesystem::path& dataDir);

// An error for each listed id that the data no longer has, and a warning for each id of
// the data that the list lacks; one line each, naming the file. A data folder without the
// list gives one warning.
void CheckSavedIds(const std::filesystem::path& dataDir, std::vector<std::string>& errors,
                   std::vector<std::string>& warnings);

}  // namespace bistro::game

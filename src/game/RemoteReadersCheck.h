#pragma once
// Remote settings that nothing reads: operators would change them after release to no
// effect. A settings asset counts as read when a component or another asset of the data
// names it; the remote configuration manager's own list of what to fetch does not count.
#include <filesystem>
#include <string>
#include <vector>

namespace bistro::game {

// One warning for each remote settings asset of the data folder that nothing names.
void CheckRemoteReaders(const std::filesystem::path& dataDir, std::vector<std::string>& warnings);

}  // namespace bistro::game

#pragma once
// The per-world list of saved holder ids, so that resetting a world can delete the saved
// counts of its holders without loading its scene. Stored under "w{N}_itemHolderIds"
// (N = world number, index + 1) as {"list":["id",...]}.
#include <string>
#include <vector>

namespace bistro::items {

class WorldItemHolderSaveManagerIdSaver {
public:
    // Stores the ids of every TypedItemHolderSaveManager in the loaded scenes (active or
    // not), in the order the scenes list them, under the current world's key.
    static void SaveCurrentWorldItemHolderSaveManagerIds();
    static std::string GetWorldItemHolderSaveManagerIdsPlayerPrefsKey(int worldNumber);
    // Empty when the key is absent or holds no list.
    static std::vector<std::string> GetWorldItemHolderSaveManagerIds(int worldNumber);
    static bool HasUnlockableIdsSavedForWorld(int worldNumber);
};

}  // namespace bistro::items

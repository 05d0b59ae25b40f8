#pragma once
// A world's reset keeper. When a world scene starts, it writes what a later reset of that
// world needs without its scene: the ids of its unlockables ("w{N}_unlockableIds"), its
// register's cash manager id ("w{N}_registerId") and the ids of its saved item holders
// ("w{N}_itemHolderIds"). The reset itself is not here yet.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace bistro::worlds {

class WorldResetManager : public platform::Component {
public:
    static constexpr const char* kClassName = "WorldResetManager";

    void OnFirstActivated() override;

    // Writes the three lists of the current world now.
    static void SaveCurrentWorldIds();

    // The unlockable ids, as {"list":[ids]} in the order the scenes list the unlockables,
    // active or not.
    static void SaveCurrentWorldUnlockableIds();
    static std::string GetWorldUnlockableIdsPlayerPrefsKey(int worldNumber);
    // Empty when nothing readable is stored.
    static std::vector<std::string> GetWorldUnlockableIds(int worldNumber);
    static bool HasUnlockableIdsSavedForWorld(int worldNumber);

    template <class B>
    static void Describe(B&) {}
};

}  // namespace bistro::worlds

#pragma once
// Which cash manager is a world's register, so that the world screens and a world reset can
// reach that world's takings without loading its scene. Stored under "w{N}_registerId"
// (N = world number, index + 1) each time the world's scene starts.
#include <string>

namespace bistro::worlds {

class WorldRegisterIdSaver {
public:
    // Stores the id of the resource manager of the loaded scenes' Register (active or not)
    // for the current world; nothing when there is no register or its manager has no id.
    static void SaveCurrentWorldRegisterId();
    // Empty when none is stored.
    static std::string GetWorldRegisterId(int worldNumber);
    static bool HasRegisterIdSavedForWorld(int worldNumber);
    static std::string GetWorldRegisterIdPlayerPrefsKey(int worldNumber);
};

}  // namespace bistro::worlds

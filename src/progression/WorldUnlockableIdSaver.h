#pragma once
// The ids of every pad of a world, kept under "w{N}_unlockableIds" as {"list": [ids]} so that
// a world can be reset, or its progress read, while another world's scene is loaded.
#include <string>
#include <vector>

namespace bistro::progression {

class WorldUnlockableIdSaver {
public:
    WorldUnlockableIdSaver() = delete;

    static std::string GetKey(int worldNumber);
    // The pads of the active scene, inactive ones too, stored for the current world.
    static void SaveCurrentWorldUnlockableIds();
    // Empty when nothing was stored, or when what is stored is not a list of ids (one
    // warning naming the key).
    static std::vector<std::string> GetWorldUnlockableIds(int worldNumber);
    static bool HasUnlockableIdsSavedForWorld(int worldNumber);
};

}  // namespace bistro::progression

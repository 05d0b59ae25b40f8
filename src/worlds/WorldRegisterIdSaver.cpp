/*
 * Remembers, per world number, the id of the cash manager behind that world's register, in the
 * application's preferences. Saving, reading and the presence test build their key through one
 * shared function, so they agree on it.
 */
#include "worlds/WorldRegisterIdSaver.h"

#include <fmt/format.h>

#include "customers/Register.h"
#include "economy/ResourceManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "worlds/WorldNumbers.h"

namespace bistro::worlds {

using namespace bistro::platform;

void WorldRegisterIdSaver::SaveCurrentWorldRegisterId() {
    Application& app = Application::Current();
    customers::Register* reg = app.FindObjectOfType<customers::Register>(true);
    if (!reg) return;
    const economy::ResourceManager* cash = reg->resourceManager.Get();
    // A register without a manager takes the same path as a manager whose id is empty.
    const std::string id = cash ? cash->Id() : std::string();
    if (id.empty()) {
        Log::Warning("the register '{}' has no cash manager id; world {} keeps no register id",
                     reg->sceneObject().name(), CurrentWorldNumber());
        return;
    }
    app.prefs().SetString(GetWorldRegisterIdPlayerPrefsKey(CurrentWorldNumber()), id);
}

std::string WorldRegisterIdSaver::GetWorldRegisterId(int worldNumber) {
    // A missing key and a stored empty string both come back empty; HasRegisterIdSavedForWorld
    // tells them apart.
    return Application::Current()
        .prefs()
        .FindString(GetWorldRegisterIdPlayerPrefsKey(worldNumber))
        .value_or(std::string());
}

bool WorldRegisterIdSaver::HasRegisterIdSavedForWorld(int worldNumber) {
    return Application::Current().prefs().HasKey(GetWorldRegisterIdPlayerPrefsKey(worldNumber));
}

std::string WorldRegisterIdSaver::GetWorldRegisterIdPlayerPrefsKey(int worldNumber) {
    return fmt::format("w{}_registerId", worldNumber);
}

}  // namespace bistro::worlds

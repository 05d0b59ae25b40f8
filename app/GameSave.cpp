#include "GameSave.h"

#include <ostream>

namespace bistro::app {

int OpenGameSave(const std::filesystem::path& saveDir, GameSave& save, std::ostream& err) {
    platform::SaveLockResult locked = platform::SaveLock::Acquire(saveDir);
    if (!locked.lock) {
        err << "bistro: " << locked.error << "\n";
        return locked.inUse ? kExitSaveInUse : kExitFailed;
    }
    auto store = platform::PrefsStore::Open(saveDir);
    if (!store) {
        // Never start a new save over one that cannot be read.
        err << "bistro: " << store.error() << "\n";
        return kExitFailed;
    }
    save.lock = std::move(locked.lock);
    save.store = std::move(store).value();
    return kExitDone;
}

}  // namespace bistro::app

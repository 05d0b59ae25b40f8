#pragma once
// The save a game plays on: its folder's lock, taken first, and its store. The lock is held
// until this is destroyed, so keep it alive longer than the Application that uses the store.
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SaveLock.h"

namespace bistro::app {

// Exit codes of the commands that play.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;  // the save could not be opened, or the world not loaded
inline constexpr int kExitBadArguments = 2;
inline constexpr int kExitSaveInUse = 3;   // another game plays on the same save
inline constexpr int kExitSaveFailed = 4;  // the last save before the end failed

struct GameSave {
    std::unique_ptr<platform::SaveLock> lock;
    std::unique_ptr<platform::PrefsStore> store;
};

// kExitDone with `save` filled, else the exit code after one line on err.
int OpenGameSave(const std::filesystem::path& saveDir, GameSave& save, std::ostream& err);

}  // namespace bistro::app

/*
 * Turns the zero-based world index into a one-based number, whether or not a manager exists.
 */
#include "worlds/WorldNumbers.h"

#include "frame/loading/WorldIndexManager.h"
#include "platform/core/Application.h"

namespace bistro::worlds {

int CurrentWorldNumber() {
    if (const frame::WorldIndexManager* m = frame::WorldIndexManager::Instance())
        return m->CurrentWorldIndex() + 1;
    // With nothing stored, the default 0 yields world 1.
    return platform::Application::Current().prefs().GetInt(
               frame::WorldIndexManager::kCurrentWorldIndexKey, 0) +
           1;
}

}  // namespace bistro::worlds

/*
 * Decides whether a raise may go through, recording activation as it does.
 */
#include "frame/events/GameEventBase.h"

namespace bistro::frame {

bool GameEventBase::CanRaise() {
    if (runOnce() && isActive) return false;
    isActive = true;
    return true;
}

}  // namespace bistro::frame

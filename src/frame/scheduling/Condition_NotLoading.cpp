/*
 * Asks the loading manager afresh on each query and turns both loading events into a state-changed
 * notice; no result is cached.
 */
#include "frame/scheduling/Condition_NotLoading.h"

#include "frame/loading/LoadingManager.h"

namespace bistro::frame {

bool Condition_NotLoading::ConditionMet() {
    return !LoadingManager::IsLoading();
}

void Condition_NotLoading::OnCreated() {
    Listen(LoadingManager::LoadingStarted(), &Condition_NotLoading::OnLoadingChanged);
    Listen(LoadingManager::LoadingFinished(), &Condition_NotLoading::OnLoadingChanged);
}

}  // namespace bistro::frame

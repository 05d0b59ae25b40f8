/*
 * Answers with the inverse of the loading flag and passes both loading events on as StateChanged.
 */
#include "frame/scheduling/Condition_NotLoading.h"

#include "frame/loading/LoadingManager.h"

namespace bistro::frame {

bool Condition_NotLoading::ConditionMet() {
    return !LoadingManager::IsLoading();
}

void Condition_NotLoading::OnCreated() {
    LoadingManager::LoadingStarted().Add(this, &Condition_NotLoading::OnLoadingChanged);
    LoadingManager::LoadingFinished().Add(this, &Condition_NotLoading::OnLoadingChanged);
}

void Condition_NotLoading::OnDestroyed() {
    // The events live in application state and can outlast this component, so each Add has its
    // matching Remove.
    LoadingManager::LoadingStarted().Remove(this, &Condition_NotLoading::OnLoadingChanged);
    LoadingManager::LoadingFinished().Remove(this, &Condition_NotLoading::OnLoadingChanged);
}

}  // namespace bistro::frame

/*
 * Keeps one resource manager reachable per application and drives its resources through their
 * life. Creation publishes the manager, gathers the assigned fields, sorts them and initialises
 * them in that order; type lookups then search the same list. Destruction clears the listeners.
 */
#include "frame/events/GameResourceManager.h"

#include <algorithm>
#include <typeinfo>

#include "frame/events/Cash.h"
#include "frame/events/LevelNumber.h"
#include "platform/core/Application.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<GameResourceManager> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

GameResourceManager* GameResourceManager::Instance() {
    return S().instance.Get();
}

GameResource* GameResourceManager::FindEventByType(std::type_index type) {
    GameResourceManager* m = Instance();
    if (!m) return nullptr;
    for (GameResource* r : m->dataSources) {
        if (std::type_index(typeid(*r)) == type) return r;
    }
    return nullptr;
}

void GameResourceManager::OnCreated() {
    // Published before the OnInitialize calls below, because a SimpleGameResource finds itself
    // through Instance and dataSources while it initialises.
    S().instance = Ref<GameResourceManager>(this);
    dataSources.clear();
    for (GameResource* r :
         {static_cast<GameResource*>(cash), static_cast<GameResource*>(levelNumber)}) {
        if (r) dataSources.push_back(r);
    }
    std::stable_sort(dataSources.begin(), dataSources.end(),
                     [](const GameResource* a, const GameResource* b) {
                         return a->InitOrder() < b->InitOrder();
                     });
    for (GameResource* r : dataSources) r->OnInitialize();
}

void GameResourceManager::OnDestroyed() {
    for (GameResource* r : dataSources) r->ClearEvents();
    // Another manager may have taken the slot since, so only the current holder empties it.
    if (S().instance.Get() == this) S().instance.Reset();
}

}  // namespace bistro::frame

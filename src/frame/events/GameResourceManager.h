#pragma once
// The scene's resource registry. When created it becomes the class-wide Instance, gathers
// the resources of its fields, sorts them by InitOrder (stable: equal orders keep field
// order) and restores each from the preference store; when destroyed it drops their listeners.
#include <typeindex>
#include <vector>

#include "frame/events/GameResource.h"
#include "platform/core/Component.h"

namespace bistro::frame {

class Cash;
class LevelNumber;

class GameResourceManager : public platform::Component {
public:
    static constexpr const char* kClassName = "GameResourceManager";

    Cash* cash = nullptr;
    LevelNumber* levelNumber = nullptr;
    // Gathered when the manager is created, in initialisation order.
    std::vector<GameResource*> dataSources;

    static GameResourceManager* Instance();
    // The first resource of Instance whose class is exactly `type`; nullptr without an
    // Instance or without such a resource.
    static GameResource* FindEventByType(std::type_index type);

    void OnCreated() override;
    void OnDestroyed() override;

    template <class B>
    static void Describe(B& b) {
        b.Field("cash", &GameResourceManager::cash);
        b.Field("levelNumber", &GameResourceManager::levelNumber);
    }
};

}  // namespace bistro::frame

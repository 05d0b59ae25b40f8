/*
 * Turns the stored level number into a scene name and switches to that scene. Loading's first
 * activation calls LoadLevel, which finds the manager through a per-application slot, so a
 * LevelManager must have been created by then.
 */
#include "frame/loading/LevelManager.h"

#include "frame/events/LevelNumber.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
struct Statics {
    Ref<LevelManager> instance;
};
Statics& S() {
    return Application::Current().State<Statics>();
}
}  // namespace

LevelManager* LevelManager::Instance() {
    return S().instance.Get();
}

void LevelManager::OnCreated() {
    S().instance = Ref<LevelManager>(this);
}

void LevelManager::OnDestroyed() {
    // The test keeps an older manager's destruction from clearing the slot after a newer one has
    // taken it.
    if (S().instance.Get() == this) S().instance.Reset();
}

int LevelManager::SceneIndexFor(int levelNumber, std::size_t sceneCount) {
    if (sceneCount == 0 || levelNumber < 1) return -1;
    // Levels wrap round the list: with 3 scenes, level 3 gives index 2 and level 4 gives 3 % 3 =
    // 0.
    return static_cast<int>(static_cast<std::size_t>(levelNumber - 1) % sceneCount);
}

void LevelManager::LoadLevel() {
    LevelManager* m = Instance();
    if (!m) {
        Log::Error("LevelManager.LoadLevel: there is no LevelManager in the scene");
        return;
    }
    const int level = LevelNumber::Value();
    const int index = SceneIndexFor(level, m->allScenes.size());
    if (index < 0) {
        Log::Error("LevelManager.LoadLevel: no scene for level {} among {} scenes", level,
                   m->allScenes.size());
        return;
    }
    Application::Current().LoadScene(m->allScenes[static_cast<std::size_t>(index)]);
}

void Loading::OnFirstActivated() {
    LevelManager::LoadLevel();
}

}  // namespace bistro::frame

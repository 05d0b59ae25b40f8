#include "game/Game.h"

#include <cstdlib>

namespace bistro::game {

using namespace bistro::platform;

void RegisterAllClasses() {}

Status PrepareGame(Application&) {
    RegisterAllClasses();
    return Status::Ok();
}

std::vector<std::string> CheckGameData(const std::filesystem::path&) {
    RegisterAllClasses();
    return {};
}

std::filesystem::path DefaultDataDir() {
    if (const char* env = std::getenv("BISTRO_DATA_DIR"); env && *env) return env;
    return BISTRO_DATA_DIR;
}

}  // namespace bistro::game

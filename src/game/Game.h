#pragma once
// Starting the game: every subsystem's classes, the data scenes and the start hooks.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Application.h"

namespace bistro::game {

// Registers every component, asset and record class with the reflection registry. Idempotent.
void RegisterAllClasses();

// Registers classes, the scenes of the data folder's scene list and the start hooks.
// The caller then loads scene 0 (the boot scene).
platform::Status PrepareGame(platform::Application& app);

// PrepareGame, then the boot scene: the game starts as every command runs it.
platform::Status StartGame(platform::Application& app);

// Every error of the data folder (assets, prefabs, scenes, the ids that saves depend on),
// one line each. Warnings, when asked for, are findings that do not make the data unfit
// to run (an id not listed in saved-ids.json yet, say).
std::vector<std::string> CheckGameData(const std::filesystem::path& dataDir,
                                       std::vector<std::string>* warnings = nullptr);

// The data folder: $BISTRO_DATA_DIR, else the one of the build.
std::filesystem::path DefaultDataDir();

}  // namespace bistro::game

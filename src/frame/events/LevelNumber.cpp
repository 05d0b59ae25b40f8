/*
 * Connects the class-wide level number to the asset held by the current resource manager. Reads
 * come from the value in memory; the preference store is read when the asset initialises and
 * written on each SetValue.
 */
#include "frame/events/LevelNumber.h"

#include "frame/events/GameResourceManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace bistro::frame {

using namespace bistro::platform;

namespace {
LevelNumber* Current(const char* operation) {
    GameResourceManager* m = GameResourceManager::Instance();
    LevelNumber* n = m ? m->levelNumber : nullptr;
    if (!n) Log::Error("LevelNumber.{}: no resource manager with a level number", operation);
    return n;
}
}  // namespace

int LevelNumber::Value() {
    if (LevelNumber* n = Current("Value")) return n->value();
    return 0;
}

void LevelNumber::Value(int newValue) {
    if (LevelNumber* n = Current("Value")) n->SetValue(newValue);
}

int LevelNumber::LoadValue() {
    return Application::Current().prefs().GetInt(kPrefsKey, defaultValue);
}

void LevelNumber::SaveValue() {
    // SetValue replaces the value in memory before it calls this, so value() already gives the new
    // number.
    Application::Current().prefs().SetInt(kPrefsKey, value());
}

}  // namespace bistro::frame

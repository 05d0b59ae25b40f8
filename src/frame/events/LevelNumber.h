#pragma once
// The stored level number, under "LN". Reached through the resource manager's field.
#include <string>

#include "frame/events/GameResourceOf.h"

namespace bistro::frame {

class LevelNumber : public GameResourceOf<int> {
public:
    static constexpr const char* kClassName = "LevelNumber";
    static constexpr const char* kPrefsKey = "LN";

    // The levelNumber of GameResourceManager::Instance(); without one (or with the field
    // empty) one error line, and the read gives 0.
    static int Value();
    static void Value(int newValue);

    std::string PrefsKey() const override { return kPrefsKey; }
    int LoadValue() override;
    void SaveValue() override;
};

}  // namespace bistro::frame

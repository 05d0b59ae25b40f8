/*
 * Binds the generic resource base to an int amount kept in the preferences.
 */
#pragma once
// The player's cash, stored under "PlayerMoney".
#include <string>

#include "frame/events/SimpleGameResource.h"

namespace bistro::frame {

class Cash : public SimpleGameResource<Cash, int> {
public:
    static constexpr const char* kClassName = "Cash";
    // Loading and saving share this key, so changing it leaves amounts already saved unread.
    static constexpr const char* kPrefsKey = "PlayerMoney";

    std::string PrefsKey() const override { return kPrefsKey; }
    int LoadValue() override;
    void SaveValue() override;
};

}  // namespace bistro::frame

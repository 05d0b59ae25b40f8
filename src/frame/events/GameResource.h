#pragma once
// A persistent observable value: a data asset that restores itself from the preference
// store when its manager initialises and saves on every write.
#include <string>

#include "platform/core/Asset.h"

namespace bistro::frame {

class GameResource : public platform::Asset {
public:
    // Designer value: position in the resource manager's initialisation order (ascending).
    int initOrder = 0;  // position, ascending [Limit: none]

    virtual int InitOrder() const { return initOrder; }
    // The preference store key of the value.
    virtual std::string PrefsKey() const = 0;
    // Drops every listener (the assets outlive the scenes that listen to them).
    virtual void ClearEvents() {}
    // Called by the resource manager: restores the value from the store.
    virtual void OnInitialize() {}

    template <class B>
    static void Describe(B& b) {
        b.Field("initOrder", &GameResource::initOrder);
    }
};

}  // namespace bistro::frame

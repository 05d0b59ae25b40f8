#pragma once
// Base of data assets: designer-edited objects that exist once per application,
// are referenced by name from scenes and other assets, and keep their in-memory
// state (values, listener lists) across scene loads.
#include <string>

#include "platform/core/Object.h"

namespace bistro::platform {

class Asset : public Object {
public:
    ~Asset() override = default;
    // Called once after the asset's fields have been read (or after Create in code).
    virtual void OnLoaded() {}
};

}  // namespace bistro::platform

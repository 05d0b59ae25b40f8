#pragma once
// A component that sets up one library of the remote service (configuration, crash
// reports) once the service start-up has found the service available.
#include "platform/core/Component.h"

namespace bistro::services {

class FirebaseLibraryManager : public platform::Component {
public:
    virtual void Initialize() = 0;
};

}  // namespace bistro::services

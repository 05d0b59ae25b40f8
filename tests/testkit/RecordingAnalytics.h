#pragma once
// Recording fakes of the outside services the start-up and the analytics call: each call
// becomes one line, "<Service>.<Call> <name>[ <parameters>]", in one list shared by all of
// them, so a test sees the order across services too.
#include <string>
#include <vector>

#include "platform/core/Application.h"

namespace bistro::test {

class RecordingAnalytics {
public:
    // Replaces the application's four analytics services, crash reporter and services
    // layer with recorders writing to this object, which must outlive their use.
    void Install(platform::Application& app);

    std::vector<std::string> calls;
    // What the services layer answers Initialize with (empty: ready).
    std::string servicesLayerError;
};

}  // namespace bistro::test

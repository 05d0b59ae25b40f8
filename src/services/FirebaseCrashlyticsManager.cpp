/*
 * Turns on fatal reporting of uncaught exceptions when the service start-up calls Initialize.
 */
#include "services/FirebaseCrashlyticsManager.h"

#include "platform/sdk/CrashReporter.h"

namespace bistro::services {

void FirebaseCrashlyticsManager::Initialize() {
    platform::CrashReporter::Of(app()).SetReportUncaughtExceptionsAsFatal(true);
}

}  // namespace bistro::services

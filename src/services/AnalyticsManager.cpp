/*
 * Builds event names and parameters and hands them to the analytics services. Design events go to
 * GameAnalytics, Kochava and AppMetrica at once, and to Firebase only after FirebaseManager
 * reports itself initialized; a rewarded-ad event is sent as two design events. Progression events
 * go to GameAnalytics alone, and ad impressions to Firebase alone. No state is kept here: the
 * services are looked up through the current Application at each call, so one must exist.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsServices.h"
#include "services/FirebaseManager.h"

namespace bistro::services {

using namespace bistro::platform;

namespace {

// Shared end of the three progression overloads; levels that an overload lacks arrive as empty
// views.
void SendProgression(AnalyticsManager::ProgressionStatus status, std::string_view p1,
                     std::string_view p2, std::string_view p3, int score) {
    GameAnalyticsService::Of(Application::Current())
        .ProgressionEvent(AnalyticsManager::ConvertProgressionStatus(status), p1, p2, p3, score);
}

}  // namespace

const char* AnalyticsManager::Name(AdType type) {
    // There is no default case: Undefined and a number outside the enumeration both leave the
    // switch and get the final return.
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Rewarded:
            return "Rewarded";
        case AdType::Undefined:
            break;
    }
    return "Undefined";
}

const char* AnalyticsManager::Name(AdValuePrecisionType precision) {
    switch (precision) {
        case AdValuePrecisionType::Estimated:
            return "Estimated";
        case AdValuePrecisionType::PublisherProvided:
            return "PublisherProvided";
        case AdValuePrecisionType::Precise:
            return "Precise";
        case AdValuePrecisionType::Unknown:
            break;
    }
    return "Unknown";
}

const char* AnalyticsManager::Name(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
        case ProgressionStatus::Undefined:
            break;
    }
    return "Undefined";
}

// The range check keeps a value cast from an unexpected number out of the service: 2 stays 2,
// while 7 or -1 becomes 0.
int AnalyticsManager::ConvertProgressionStatus(ProgressionStatus status) {
    const int n = static_cast<int>(status);
    return n >= 1 && n <= 3 ? n : 0;
}

// Works on a copy, so the other services still get the colons: RewardedAd:Refill:Claimed becomes
// RewardedAd_Refill_Claimed for Firebase only.
std::string AnalyticsManager::FirebaseName(std::string_view eventName) {
    std::string name(eventName);
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
}

void AnalyticsManager::TrackDesignEvent(std::string_view eventName) {
    Application& app = Application::Current();
    Log::Info("Tracked design event: {}", eventName);
    GameAnalyticsService::Of(app).DesignEvent(eventName);
    KochavaService::Of(app).SendEvent(eventName);
    AppMetricaService::Of(app).ReportEvent(eventName);
    // Before the dependency check has succeeded Firebase events are dropped, not queued.
    if (FirebaseManager::IsInitialized())
        FirebaseAnalyticsService::Of(app).LogEvent(FirebaseName(eventName));
}

// The second event leaves out the ad name, so requests and claims can be counted across all ads
// without adding up the names.
void AnalyticsManager::TrackRewardedAdEvent(std::string_view adName, bool isClaimed) {
    const std::string_view s = isClaimed ? "Claimed" : "Requested";
    std::string name = "RewardedAd:";
    name += adName;
    name += ':';
    name += s;
    TrackDesignEvent(name);
    name = "RewardedAd:";
    name += s;
    TrackDesignEvent(name);
}

// Turns the type into its name and forwards to the text overload, so both forms share one set of
// checks and parameters.
void AnalyticsManager::TrackAdImpressionEvent(double value, std::string_view currencyCode,
                                              int precisionType, AdType adType) {
    TrackAdImpressionEvent(value, currencyCode, precisionType, std::string_view(Name(adType)));
}

void AnalyticsManager::TrackAdImpressionEvent(double value, std::string_view currencyCode,
                                              int precisionType, std::string_view adType) {
    // Nothing is queued: an impression that arrives before Firebase is initialized is lost.
    if (!FirebaseManager::IsInitialized()) return;
    // Tested before the cast, so a number such as 7 is sent as "Unknown" and the event still goes
    // out.
    const auto precision = precisionType >= 0 && precisionType <= 3
                               ? static_cast<AdValuePrecisionType>(precisionType)
                               : AdValuePrecisionType::Unknown;
    // The views are copied into strings, so the parameters own their text.
    const AnalyticsParameter params[] = {
        {FirebaseAnalyticsService::kParameterValue, value},
        {FirebaseAnalyticsService::kParameterCurrency, std::string(currencyCode)},
        {FirebaseAnalyticsService::kParameterAdFormat, std::string(adType)},
        {kPrecisionParameter, std::string(Name(precision))}};
    FirebaseAnalyticsService::Of(Application::Current()).LogEvent(kAdRevenueEvent, params);
}

void AnalyticsManager::TrackProgressionEvent(ProgressionStatus status,
                                             std::string_view progression1, int score) {
    Log::Info("Tracked progression event: {}, status: {} ,score: {}", progression1, Name(status),
              score);
    // Only the log line gets the status name; the service gets the number, 3 for Fail.
    SendProgression(status, progression1, {}, {}, score);
}

void AnalyticsManager::TrackProgressionEvent(ProgressionStatus status,
                                             std::string_view progression1,
                                             std::string_view progression2, int score) {
    Log::Info("Tracked progression event: {} {}, status: {} ,score: {}", progression1, progression2,
              Name(status), score);
    SendProgression(status, progression1, progression2, {}, score);
}

void AnalyticsManager::TrackProgressionEvent(ProgressionStatus status,
                                             std::string_view progression1,
                                             std::string_view progression2,
                                             std::string_view progression3, int score) {
    Log::Info("Tracked progression event: {} {} {}, status: {} ,score: {}", progression1,
              progression2, progression3, Name(status), score);
    SendProgression(status, progression1, progression2, progression3, score);
}

}  // namespace bistro::services

#pragma once
// What the game reports, in one place: each event goes to the four analytics services
// (GameAnalytics, Kochava, AppMetrica, and Firebase once its start-up found it available,
// under the same name with '_' for ':'); ad revenue goes to Firebase alone. Callers build
// the colon-separated names ("RewardedAd:Frenzy:Claimed"). Main thread only; nothing here
// waits on a disk or a network (the services' desktop logs are AnalyticsSink.h).
#include <string>
#include <string_view>

namespace bistro::services {

class AnalyticsManager {
public:
    enum class AdType { Undefined = 0, Banner = 1, Interstitial = 2, Rewarded = 3 };
    enum class AdValuePrecisionType {
        Unknown = 0,
        Estimated = 1,
        PublisherProvided = 2,
        Precise = 3
    };
    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

    static constexpr const char* kAdRevenueEvent = "ad_impression_revenue";
    static constexpr const char* kPrecisionParameter = "precision";

    AnalyticsManager() = delete;

    static void TrackDesignEvent(std::string_view eventName);
    // "RewardedAd:<adName>:Claimed" (or Requested), then "RewardedAd:Claimed" (or Requested).
    static void TrackRewardedAdEvent(std::string_view adName, bool isClaimed);
    // `value` in currency units; `precisionType` is an AdValuePrecisionType's number (an
    // unknown number reports as "Unknown").
    static void TrackAdImpressionEvent(double value, std::string_view currencyCode,
                                       int precisionType, AdType adType);
    // The ad type by its name ("Banner", ...), as some ad networks give it.
    static void TrackAdImpressionEvent(double value, std::string_view currencyCode,
                                       int precisionType, std::string_view adType);
    static void TrackProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                      int score);
    static void TrackProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                      std::string_view progression2, int score);
    static void TrackProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                      std::string_view progression2, std::string_view progression3,
                                      int score);

    // The GameAnalytics status: the same number for Start, Complete and Fail, else 0.
    static int ConvertProgressionStatus(ProgressionStatus status);
    // The enumeration names the events carry.
    static const char* Name(AdType type);
    static const char* Name(AdValuePrecisionType precision);
    static const char* Name(ProgressionStatus status);
    // The design-event name as Firebase takes it: every ':' becomes '_'.
    static std::string FirebaseName(std::string_view eventName);
};

}  // namespace bistro::services

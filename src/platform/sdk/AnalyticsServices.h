#pragma once
// The four outside analytics services, each as the few calls the game makes of it. On the
// desktop each one writes its events to its own AnalyticsSink ("GameAnalytics", "Kochava",
// "AppMetrica", "Firebase"), made by DesktopAnalytics; tests replace them with Set.
#include <memory>
#include <span>
#include <string_view>

#include "platform/sdk/AnalyticsSink.h"

namespace bistro::platform {

class Application;

class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(std::string_view name) = 0;
    // `status`: 0 undefined, 1 start, 2 complete, 3 fail. `p2` and `p3` may be empty.
    virtual void ProgressionEvent(int status, std::string_view p1, std::string_view p2,
                                  std::string_view p3, int score) = 0;

    static GameAnalyticsService& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<GameAnalyticsService> service);
};

class KochavaService {
public:
    virtual ~KochavaService() = default;
    virtual void SendEvent(std::string_view name) = 0;

    static KochavaService& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<KochavaService> service);
};

class AppMetricaService {
public:
    virtual ~AppMetricaService() = default;
    virtual void ReportEvent(std::string_view name) = 0;

    static AppMetricaService& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<AppMetricaService> service);
};

class FirebaseAnalyticsService {
public:
    // The service's standard parameter names.
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterCurrency = "currency";
    static constexpr const char* kParameterAdFormat = "ad_format";

    virtual ~FirebaseAnalyticsService() = default;
    virtual void LogEvent(std::string_view name,
                          std::span<const AnalyticsParameter> params = {}) = 0;

    static FirebaseAnalyticsService& Of(Application& app);
    static void Set(Application& app, std::unique_ptr<FirebaseAnalyticsService> service);
};

}  // namespace bistro::platform

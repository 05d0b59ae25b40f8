/*
 * Gives the game one replaceable object per analytics service and, by default, turns its calls
 * into records in that service's own sink. The application's state holds a slot for each service
 * type; Of fills an empty slot with the desktop version on first use, and Set puts another object
 * in its place. A desktop object keeps only the application reference and no events of its own, so
 * a call goes straight through to the sink, which decides when anything is stored.
 */
#include "platform/sdk/AnalyticsServices.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/sdk/DesktopAnalytics.h"

namespace bistro::platform {

namespace {

// Each desktop service writes what the game calls of it into its own log, found at each call
// so that a replaced DesktopAnalytics (tests) is never written through a stale reference.
class DesktopGameAnalytics final : public GameAnalyticsService {
public:
    static constexpr const char* kSink = "GameAnalytics";
    explicit DesktopGameAnalytics(Application& app) : app_(app) {}
    // Nothing is started here; the call is logged with an empty name so that the log shows when
    // the game made it.
    void Initialize() override { sink().Record("initialize", ""); }
    void DesignEvent(std::string_view name) override { sink().Record("design", name); }
    void ProgressionEvent(int status, std::string_view p1, std::string_view p2, std::string_view p3,
                          int score) override {
        // Parts are joined with colons up to the first empty one: "a", "b", "" gives "a:b", while
        // "a", "", "c" gives just "a", since a later part means nothing without the one before it.
        std::string name(p1);
        for (std::string_view p : {p2, p3}) {
            if (p.empty()) break;
            name += ':';
            name += p;
        }
        // The casts choose the whole-number kind of parameter value. The array lives only for this
        // call, so a sink must copy what it wants to keep.
        const AnalyticsParameter params[] = {{"status", static_cast<long long>(status)},
                                             {"score", static_cast<long long>(score)}};
        sink().Record("progression", name, params);
    }

private:
    AnalyticsSink& sink() { return DesktopAnalytics::Of(app_).Sink(kSink); }
    Application& app_;
};

class DesktopKochava final : public KochavaService {
public:
    static constexpr const char* kSink = "Kochava";
    explicit DesktopKochava(Application& app) : app_(app) {}
    void SendEvent(std::string_view name) override { sink().Record("event", name); }

private:
    AnalyticsSink& sink() { return DesktopAnalytics::Of(app_).Sink(kSink); }
    Application& app_;
};

class DesktopAppMetrica final : public AppMetricaService {
public:
    static constexpr const char* kSink = "AppMetrica";
    explicit DesktopAppMetrica(Application& app) : app_(app) {}
    void ReportEvent(std::string_view name) override { sink().Record("report", name); }

private:
    AnalyticsSink& sink() { return DesktopAnalytics::Of(app_).Sink(kSink); }
    Application& app_;
};

class DesktopFirebaseAnalytics final : public FirebaseAnalyticsService {
public:
    static constexpr const char* kSink = "Firebase";
    explicit DesktopFirebaseAnalytics(Application& app) : app_(app) {}
    // The parameters are passed on as a view of the caller's own data, with no copy made here.
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> params) override {
        sink().Record("event", name, params);
    }

private:
    AnalyticsSink& sink() { return DesktopAnalytics::Of(app_).Sink(kSink); }
    Application& app_;
};

// A template, so that each service has a state type of its own and the four slots cannot be mixed
// up.
template <class Service>
struct Slot {
    std::unique_ptr<Service> service;
};

// The returned reference holds until the slot's object is replaced, so callers should ask again
// rather than keep it.
template <class Service, class Desktop>
Service& OfSlot(Application& app) {
    auto& slot = app.State<Slot<Service>>();
    if (!slot.service) slot.service = std::make_unique<Desktop>(app);
    return *slot.service;
}

}  // namespace

GameAnalyticsService& GameAnalyticsService::Of(Application& app) {
    return OfSlot<GameAnalyticsService, DesktopGameAnalytics>(app);
}
// Writes the slot directly, so no desktop service is built just to be thrown away. The previous
// object is destroyed at once, and setting null makes the next Of create the desktop one again.
void GameAnalyticsService::Set(Application& app, std::unique_ptr<GameAnalyticsService> service) {
    app.State<Slot<GameAnalyticsService>>().service = std::move(service);
}

KochavaService& KochavaService::Of(Application& app) {
    return OfSlot<KochavaService, DesktopKochava>(app);
}
void KochavaService::Set(Application& app, std::unique_ptr<KochavaService> service) {
    app.State<Slot<KochavaService>>().service = std::move(service);
}

AppMetricaService& AppMetricaService::Of(Application& app) {
    return OfSlot<AppMetricaService, DesktopAppMetrica>(app);
}
void AppMetricaService::Set(Application& app, std::unique_ptr<AppMetricaService> service) {
    app.State<Slot<AppMetricaService>>().service = std::move(service);
}

FirebaseAnalyticsService& FirebaseAnalyticsService::Of(Application& app) {
    return OfSlot<FirebaseAnalyticsService, DesktopFirebaseAnalytics>(app);
}
void FirebaseAnalyticsService::Set(Application& app,
                                   std::unique_ptr<FirebaseAnalyticsService> service) {
    app.State<Slot<FirebaseAnalyticsService>>().service = std::move(service);
}

}  // namespace bistro::platform

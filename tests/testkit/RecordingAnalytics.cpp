/*
 * Stands in for the analytics, crash reporting and services layer of an application by turning
 * each call into a line of text. Install hands the application one small recorder per service, and
 * they all append to the same list, which keeps the order of calls across services. The services
 * layer alone also gives an answer, posted through the main thread dispatcher.
 */
#include "testkit/RecordingAnalytics.h"

#include <fmt/format.h>

#include "platform/net/MainThreadDispatcher.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/GamingServices.h"

namespace bistro::test {

namespace {

using namespace bistro::platform;

// Each parameter brings its own leading space, so an empty span gives an empty string and the
// event line has no trailing blank. Parameters level = 3 and mode = easy give " level=3
// mode=easy".
std::string Params(std::span<const AnalyticsParameter> params) {
    std::string out;
    for (const AnalyticsParameter& p : params) {
        out += ' ' + p.name + '=';
        std::visit(
            [&](const auto& v) {
                // The branch is chosen at compile time for each alternative of the variant:
                // strings are appended as they are, other values go through fmt's default format.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    out += v;
                else
                    out += fmt::format("{}", v);
            },
            p.value);
    }
    return out;
}

struct GameAnalytics final : GameAnalyticsService {
    explicit GameAnalytics(std::vector<std::string>& c) : calls(c) {}
    void Initialize() override { calls.push_back("GameAnalytics.Initialize"); }
    void DesignEvent(std::string_view name) override {
        calls.push_back(fmt::format("GameAnalytics.DesignEvent {}", name));
    }
    void ProgressionEvent(int status, std::string_view p1, std::string_view p2, std::string_view p3,
                          int score) override {
        // The bars stay even when a part is empty, so the position of each part can still be read:
        // status 1, parts "a", "" and "c", score 5 end in "1 a||c 5".
        calls.push_back(fmt::format("GameAnalytics.ProgressionEvent {} {}|{}|{} {}", status, p1, p2,
                                    p3, score));
    }
    // A reference to the recorder's own list, not a copy; the RecordingAnalytics must therefore
    // stay alive and in place while the service can be called.
    std::vector<std::string>& calls;
};

struct Kochava final : KochavaService {
    explicit Kochava(std::vector<std::string>& c) : calls(c) {}
    void SendEvent(std::string_view name) override {
        calls.push_back(fmt::format("Kochava.SendEvent {}", name));
    }
    std::vector<std::string>& calls;
};

struct AppMetrica final : AppMetricaService {
    explicit AppMetrica(std::vector<std::string>& c) : calls(c) {}
    void ReportEvent(std::string_view name) override {
        calls.push_back(fmt::format("AppMetrica.ReportEvent {}", name));
    }
    std::vector<std::string>& calls;
};

struct Firebase final : FirebaseAnalyticsService {
    explicit Firebase(std::vector<std::string>& c) : calls(c) {}
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> params) override {
        calls.push_back(fmt::format("Firebase.LogEvent {}{}", name, Params(params)));
    }
    std::vector<std::string>& calls;
};

struct Crash final : CrashReporter {
    explicit Crash(std::vector<std::string>& c) : calls(c) {}
    void SetReportUncaughtExceptionsAsFatal(bool on) override {
        // fmt writes a bool as "true" or "false", not as 1 or 0.
        calls.push_back(fmt::format("Crashlytics.ReportUncaughtExceptionsAsFatal {}", on));
    }
    std::vector<std::string>& calls;
};

// Holds the whole recorder rather than just its list, because it also needs servicesLayerError at
// the time of the call.
struct Services final : GamingServices {
    Services(Application& a, RecordingAnalytics& r) : app(a), recorder(r) {}
    void Initialize(const std::string& environment, Done done) override {
        recorder.calls.push_back("GamingServices.Initialize " + environment);
        // The error text is copied into the task here, so a test has to set servicesLayerError
        // before Initialize is called; a later change does not alter this answer.
        MainThreadDispatcher::Of(app).Post(
            [done = std::move(done), error = recorder.servicesLayerError] { done(error); });
    }
    Application& app;
    RecordingAnalytics& recorder;
};

}  // namespace

void RecordingAnalytics::Install(Application& app) {
    GameAnalyticsService::Set(app, std::make_unique<GameAnalytics>(calls));
    KochavaService::Set(app, std::make_unique<Kochava>(calls));
    AppMetricaService::Set(app, std::make_unique<AppMetrica>(calls));
    FirebaseAnalyticsService::Set(app, std::make_unique<Firebase>(calls));
    CrashReporter::Set(app, std::make_unique<Crash>(calls));
    GamingServices::Set(app, std::make_unique<Services>(app, *this));
}

}  // namespace bistro::test

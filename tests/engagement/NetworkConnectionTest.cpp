/*
 * Steps an application by hand through connection checks, with a recording HTTP client in place of
 * the network. A typical test builds the checker and its screen, runs frames until a probe is due,
 * answers it with Respond or Fail, and runs a few more frames so that the answer reaches both
 * objects. The remote settings and the session count decide whether a lost connection stops the
 * game, so tests that vary them do so before Build.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engagement/network/InternetChecker.h"
#include "engagement/network/NetworkConnectionChecker.h"
#include "engagement/network/NetworkConnectionScreen.h"
#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/input/BackKey.h"
#include "platform/input/Keyboard.h"
#include "platform/net/NetworkReachability.h"
#include "platform/net/RecordingHttpClient.h"

namespace network_connection_test {

using namespace bistro::engagement;
using namespace bistro::platform;
using bistro::frame::UserLifeTimeData;
using bistro::presentation::UIScreen;
using bistro::services::NetworkConnectionRemote;

namespace {

constexpr const char* kProbe = "https://probe.example/ok";

// The screen as the prefab wires it: checker, interface screen and screen on one object,
// a retry button with its two looks.
class NetworkConnectionTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, because ownership of the client passes to the
    // application; http is then a borrowed view of it. The remote settings default to enabled with
    // a threshold of three sessions.
    NetworkConnectionTest() {
        auto client = std::make_unique<RecordingHttpClient>(app);
        http = client.get();
        HttpClient::Set(app, std::move(client));
        remote = &app.assets().Create<NetworkConnectionRemote>("NetworkConnectionRemote");
        remote->remoteObject = {true, 3};
    }

    void Build(const std::string& url = kProbe) {
        Scene& scene = app.CreateScene("boot");
        SceneObject* root = scene.CreateObject("NetworkConnectionScreen");
        SceneObject* content = scene.CreateObject("Content", &root->transform());
        // Inactive content is what makes the interface screen start hidden; the checks on
        // ui->IsShown() depend on that start.
        content->SetActive(false);
        SceneObject* button = scene.CreateObject("Retry", &content->transform());
        retry = button->AddComponent<Button>();
        defaultLook = scene.CreateObject("Default", &button->transform());
        checkingLook = scene.CreateObject("Checking", &button->transform());
        checker = root->AddComponentWith<NetworkConnectionChecker>(
            [&](NetworkConnectionChecker& c) { c.targetUrl = url; });
        ui = root->AddComponentWith<UIScreen>(
            [&](UIScreen& s) { s.content = Ref<SceneObject>(content); });
        screen = root->AddComponentWith<NetworkConnectionScreen>([&](NetworkConnectionScreen& s) {
            s.remote = remote;
            s.retryButton = Ref<Button>(retry);
            s.retryButtonDefaultContent = Ref<SceneObject>(defaultLook);
            s.retryButtonCheckingContent = Ref<SceneObject>(checkingLook);
            s.networkConnectionChecker = Ref<NetworkConnectionChecker>(checker);
            s.uiScreen = Ref<UIScreen>(ui);
        });
    }

    // Real seconds, in frames of 0.1 s.
    void Run(double seconds) {
        // Rounding keeps a product such as 0.2 * 10 from losing a frame to floating-point error:
        // Run(0.2) is two frames, Run(19.5) is 195.
        for (long i = 0; i < std::lround(seconds * 10); ++i) app.Frame(0.1f);
    }

    // Declared first, so it is built before the constructor body uses it and destroyed after the
    // pointers below, none of which own anything.
    Application app;
    RecordingHttpClient* http = nullptr;
    NetworkConnectionRemote* remote = nullptr;
    Button* retry = nullptr;
    SceneObject* defaultLook = nullptr;
    SceneObject* checkingLook = nullptr;
    NetworkConnectionChecker* checker = nullptr;
    UIScreen* ui = nullptr;
    NetworkConnectionScreen* screen = nullptr;
};

TEST_F(NetworkConnectionTest, ProbesTwentySecondsAfterStartAndTwentyAfterEachAnswer) {
    Build();
    // 19.5 s and then 1.0 s bracket the twenty-second mark with half a second on each side, so
    // small drift in the summed frame times does not matter.
    Run(19.5);
    EXPECT_TRUE(http->requests().empty()) << "the first twenty seconds assume a connection";
    Run(1.0);
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(http->requests()[0].url, kProbe);
    EXPECT_EQ(http->requests()[0].timeoutSeconds, NetworkConnectionChecker::kProbeTimeoutSeconds);
    EXPECT_TRUE(checker->IsChecking());
    Run(30.0);
    EXPECT_EQ(http->requests().size(), 1u) << "no new probe while one is unanswered";
    http->Fail("timed out");
    Run(0.2);
    EXPECT_FALSE(checker->HasNetworkConnection());
    EXPECT_FALSE(checker->IsChecking());
    // The wait counts from the answer, not from the sending: 19.7 s after the failure there is
    // still one request, at 20.7 s there are two.
    Run(19.5);
    EXPECT_EQ(http->requests().size(), 1u);
    Run(1.0);
    EXPECT_EQ(http->requests().size(), 2u);
    http->Respond(404, "");
    Run(0.2);
    EXPECT_FALSE(checker->HasNetworkConnection()) << "an error status is no connection";
}

TEST_F(NetworkConnectionTest, WithoutAProbeAddressTheGameIsNeverStopped) {
    // Ten sessions are above the threshold of three, so the session rule is not what keeps the
    // screen away here.
    UserLifeTimeData::SetSessionCount(10);
    Build("");
    Run(100.0);
    EXPECT_TRUE(http->requests().empty());
    EXPECT_TRUE(checker->HasNetworkConnection());
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(app.time().timeScale, 1.0f);
}

TEST_F(NetworkConnectionTest, TheEnvironmentNamesTheProbeAddress) {
    setenv(NetworkConnectionChecker::kUrlVariable, "http://127.0.0.1:9/probe", 1);
    Build("");
    // Cleared before the first frame runs, so the checker must have read the variable while Build
    // was adding it. Clearing it also keeps the address out of later tests.
    unsetenv(NetworkConnectionChecker::kUrlVariable);
    Run(20.5);
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(http->requests()[0].url, "http://127.0.0.1:9/probe");
}

// One row of the rule table: the remote switch, the session count, and whether a lost connection
// should then show the screen.
struct ScreenCase {
    bool enabled;
    int sessions;
    bool shown;
};

class NetworkScreenRuleTest : public NetworkConnectionTest,
                              public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(NetworkScreenRuleTest, ALostConnectionStopsTheGameOnlyWhereTheRulesSaySo) {
    remote->remoteObject = {GetParam().enabled, 3};
    UserLifeTimeData::SetSessionCount(GetParam().sessions);
    Build();
    Run(20.5);
    http->Fail("no route to host");
    Run(0.2);
    EXPECT_EQ(screen->IsShown(), GetParam().shown);
    EXPECT_EQ(ui->IsShown(), GetParam().shown);
    EXPECT_EQ(app.time().timeScale, GetParam().shown ? 0.0f : 1.0f);

    // The connection back: the screen goes and the game runs again.
    Run(20.0);
    // This needs a pending request, so the next probe must have gone out during the last twenty
    // seconds. In the shown case the time scale was 0 throughout, which means the checker's wait
    // runs on real time; on scaled time the game would stay stopped for good.
    http->Respond(200, "ok");
    Run(0.2);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_FALSE(ui->IsShown());
    EXPECT_EQ(app.time().timeScale, 1.0f);
}

// With a threshold of 3, two sessions fall short, exactly three are enough and seven are too; with
// the switch off, seven do not help.
INSTANTIATE_TEST_SUITE_P(Rules, NetworkScreenRuleTest,
                         ::testing::Values(ScreenCase{true, 2, false}, ScreenCase{true, 3, true},
                                           ScreenCase{true, 7, true}, ScreenCase{false, 7, false}));

TEST_F(NetworkConnectionTest, RetryProbesOnceAndShowsItsCheckingLookAtLeastASecond) {
    UserLifeTimeData::SetSessionCount(5);
    Build();
    Run(20.5);
    http->Fail("offline");
    Run(0.2);
    ASSERT_TRUE(screen->IsShown());
    EXPECT_TRUE(defaultLook->activeSelf());
    EXPECT_FALSE(checkingLook->activeSelf());

    retry->Click();
    // Read before any frame has run, so the look must change inside the click itself.
    EXPECT_TRUE(checkingLook->activeSelf());
    EXPECT_FALSE(defaultLook->activeSelf());
    Run(0.2);
    ASSERT_EQ(http->requests().size(), 2u) << "retry probes at once";
    retry->Click();  // pressed again while that probe is in flight
    Run(0.2);
    EXPECT_EQ(http->requests().size(), 2u);
    http->Fail("still offline");  // answered at once: the look still waits out its second
    // 0.2 + 0.2 + 0.3 puts this 0.7 s after the first click, inside the minimum second; the next
    // run takes it to 1.7 s.
    Run(0.3);
    EXPECT_TRUE(checkingLook->activeSelf());
    Run(1.0);
    EXPECT_TRUE(defaultLook->activeSelf());
    EXPECT_TRUE(screen->IsShown());

    retry->Click();
    Run(0.2);
    http->Respond(200, "ok");
    // With the 0.2 s before the answer this is 1.4 s after the click, beyond the minimum second,
    // so the screen has had time to go.
    Run(1.2);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(app.time().timeScale, 1.0f);
}

TEST_F(NetworkConnectionTest, EscapeQuitsOnlyWhereTheDeviceHasABackKey) {
    // This local hides the fixture's checker, which is a different type and stays null because
    // Build is not called.
    auto* checker = app.CreateScene("boot").CreateObject("Net")->AddComponent<InternetChecker>();
    Keyboard::Of(app).PressKey(KeyCode::Escape);
    app.Frame(0.02f);
    EXPECT_EQ(app.hasQuit(), kHasBackKey);
    if (!kHasBackKey) {
        // Compared with the platform's own answer rather than a fixed value, so the test passes
        // with or without a network.
        EXPECT_EQ(checker->hasNetwork, NetworkReachability::IsReachable());
    }
}

}  // namespace

}  // namespace network_connection_test

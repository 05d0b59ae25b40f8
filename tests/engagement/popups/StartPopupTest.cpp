// The start popups: opened once per run, two frames after the manager starts, in the
// designer's order, each only when available, one at a time with a pause after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/popups/StartPopupManager.h"
#include "engagement/popups/StartPopupScreen.h"
#include "engagement/popups/StartPopup_Screen.h"
#include "frame/store/UserLifeTimeData.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "presentation/UIScreen.h"

namespace start_popup_test {

using namespace bistro;
using namespace bistro::platform;
using engagement::StartPopup;
using engagement::StartPopupManager;

namespace {

// At this step a pause of 0.5 s lasts five frames; the frame counts below are worked out from it.
constexpr float kFrame = 0.1f;

// A popup that logs its openings and closes when the test says.
class LoggingPopup final : public StartPopup {
public:
    bool available = true;
    // Borrowed from the fixture, and dereferenced in Open without a check, so it must be set
    // before a manager can open the popup.
    std::vector<std::string>* log = nullptr;
    bool IsAvailable() override { return available; }
    void Open() override { log->push_back("open " + name()); }
};

class StartPopupTest : public ::testing::Test {
protected:
    // The application's assets own the popup; the reference returned is for the test to list,
    // close or compare.
    LoggingPopup& Popup(const std::string& name, bool available) {
        auto& p = app.assets().Create<LoggingPopup>(name);
        p.available = available;
        p.log = &log;
        return p;
    }
    StartPopupManager* Manager(std::vector<StartPopup*> popups, float interval) {
        auto* m = scene->CreateObject("popups")->AddComponentWith<StartPopupManager>(
            [&](StartPopupManager& s) {
                s.popups = std::move(popups);
                s.interval = interval;
            });
        // Connected after the manager is added but before the next frame. A manager that finishes
        // in its very first frame is therefore still heard.
        finished = m->Finished.Connect([this] { log.push_back("finished"); });
        return m;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(kFrame);
    }

    // Declared before the application so that it is destroyed after it: the popups hold a pointer
    // to this log.
    std::vector<std::string> log;
    EventConnection finished;
    Application app;
    // Its initialiser uses app, so it has to stay below it.
    Scene* scene = &app.CreateScene("t");
};

TEST_F(StartPopupTest, OpensTheAvailablePopupsInOrderOneAtATimeWithAPauseAfterEach) {
    LoggingPopup& first = Popup("first", true);
    LoggingPopup& skipped = Popup("skipped", false);
    LoggingPopup& last = Popup("last", true);
    Manager({&first, &skipped, &last}, 0.5f);
    app.Frame(kFrame);  // the manager's first frame
    EXPECT_TRUE(log.empty()) << "not before two frames have passed";
    // Together with the frame above this makes three: two are waited out and the popup opens in
    // the third.
    Frames(2);
    ASSERT_EQ(log, std::vector<std::string>{"open first"});
    Frames(10);
    EXPECT_EQ(log.size(), 1u) << "the next waits until this one is closed";

    first.InvokePopupClosed();
    Frames(4);  // 0.4 s of the 0.5 s pause
    EXPECT_EQ(log.size(), 1u);
    // Six frames since the close make 0.6 s, past the 0.5 s pause. A second pause for the skipped
    // popup would have needed 1.0 s.
    Frames(2);
    ASSERT_EQ(log, (std::vector<std::string>{"open first", "open last"}))
        << "an unavailable popup is skipped without a pause";
    first.InvokePopupClosed();  // a stray close of an earlier popup changes nothing
    // Ten frames are twice the pause. Had the stray close been taken for the open popup's,
    // "finished" would be in the log by now.
    Frames(10);
    EXPECT_EQ(log.size(), 2u);
    last.InvokePopupClosed();
    // The pause also follows the last popup, so "finished" is looked for after 0.6 s, not straight
    // after the close.
    Frames(6);
    EXPECT_EQ(log.back(), "finished");
    (void)skipped;
}

TEST_F(StartPopupTest, WithNothingAvailableItFinishesTwoFramesInAndALaterManagerAtOnce) {
    Manager({&Popup("off", false)}, 1.0f);
    app.Frame(kFrame);
    Frames(1);
    EXPECT_TRUE(log.empty());
    // The third frame ends the run although the interval is a full second: a popup that never
    // opened causes no pause.
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
    // The flag belongs to the class, not to one manager, and is set even though no popup was
    // opened. That is what the second manager below runs into.
    EXPECT_TRUE(StartPopupManager::hasOpened());

    // A later scene of the same run: its manager opens nothing and finishes at once.
    log.clear();
    // Available on purpose, so that nothing but the earlier run can be the reason it stays closed.
    LoggingPopup& again = Popup("again", true);
    Manager({&again}, 1.0f);
    app.Frame(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
    Frames(5);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(StartPopupTest, AScreenPopupOpensItsScreenForAReturningPlayerAndClosesWithIt) {
    auto& popup = app.assets().Create<engagement::StartPopup_Screen>("welcome");
    // The limit is inclusive: one session is refused, two are accepted.
    popup.minSessionCount = 2;
    SceneObject* root = scene->CreateObject("welcomeScreen");
    SceneObject* content = scene->CreateObject("content", &root->transform());
    content->SetActive(false);
    auto* screen = root->AddComponentWith<presentation::UIScreen>(
        [&](presentation::UIScreen& s) { s.content = Ref<SceneObject>(content); });
    // This component ties the popup asset to the screen in the scene: opening the popup shows the
    // screen, and hiding the screen reports the popup as closed.
    root->AddComponentWith<engagement::StartPopupScreen>([&](engagement::StartPopupScreen& s) {
        s.popup = &popup;
        s.uiScreen = Ref<presentation::UIScreen>(screen);
    });
    frame::UserLifeTimeData::SetSessionCount(1);
    EXPECT_FALSE(popup.IsAvailable()) << "not at the very first start";
    frame::UserLifeTimeData::SetSessionCount(2);
    ASSERT_TRUE(popup.IsAvailable());

    Manager({&popup}, 0.0f);
    Frames(3);
    EXPECT_TRUE(screen->IsShown());
    // This popup writes nothing to the log, so an empty log means the manager is still waiting for
    // it to close.
    EXPECT_TRUE(log.empty());
    screen->Hide();
    // With an interval of 0 two frames are enough for the close to reach the manager and for it to
    // finish.
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"finished"});
    EXPECT_FALSE(screen->IsShown());
}

}  // namespace
}  // namespace start_popup_test

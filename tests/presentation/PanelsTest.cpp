/*
 * Opens and closes panels directly, through an event asset and by a tap, and follows the panel
 * count that GameUIPanelsManager shares between them. A real show or hide switches the panel's
 * content and, unless the panel is a popup, moves the count. The fixture logs "any" when the count
 * leaves 0 and "all" when it is back at 0, so the log gives the order of these changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/events/GameEventsManager.h"
#include "frame/events/GameStartEvent.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "presentation/GamePlayPanel.h"
#include "presentation/GameUIPanel.h"
#include "presentation/GameUIPanelsManager.h"
#include "presentation/PanelEvent.h"
#include "presentation/StartPanel.h"
#include "presentation/UIPanelEventConnector.h"

namespace panels_test {

using namespace bistro;
using namespace bistro::platform;
using namespace bistro::presentation;

namespace {

class PopupPanel : public GameUIPanel {
public:
    bool IsPopup() const override { return true; }
};

struct PanelsTest : ::testing::Test {
    // Stays ahead of the application and the connections: members are destroyed in reverse order,
    // so the log outlives everything whose callbacks write to it.
    std::vector<std::string> log;
    Application app;
    Scene& scene = app.CreateScene("t");
    EventConnection any =
        GameUIPanelsManager::OnAnyPanelShow().Connect([this] { log.push_back("any"); });
    EventConnection all =
        GameUIPanelsManager::OnAllPanelsHide().Connect([this] { log.push_back("all"); });

    // The panel sits on the parent object and only the child content is switched off, so a closed
    // panel still has an active object and can be shown.
    template <class P = GameUIPanel>
    P* Panel(const char* name) {
        SceneObject* o = scene.CreateObject(name);
        SceneObject* content = scene.CreateObject(std::string(name) + "Content", &o->transform());
        content->SetActive(false);
        P* p = o->AddComponentWith<P>([&](P& x) { x.content = Ref<SceneObject>(content); });
        return p;
    }
    bool ContentShown(GameUIPanel* p) { return p->content.Get()->activeSelf(); }
};

TEST_F(PanelsTest, ThePanelCountChangesOnlyOnRealShowsAndHides) {
    GameUIPanel* a = Panel("a");
    GameUIPanel* b = Panel("b");
    int opened = 0, closed = 0;
    EventConnection o = a->OpenedEvent.Connect([&] { ++opened; });
    EventConnection c = a->ClosedEvent.Connect([&] { ++closed; });

    a->Show();
    a->Show();  // already shown: nothing
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(ContentShown(a));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 1);
    // Going from 1 to 2 logs nothing, because "any" marks only the step away from 0.
    b->Show();
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 2);
    EXPECT_EQ(log, std::vector<std::string>{"any"});

    // Hiding the first panel leaves the count at 1 and logs nothing; hiding the second reaches 0
    // and logs "all". The repeated hide must not push the count to -1.
    a->Hide();
    b->Hide();
    b->Hide();  // already hidden: nothing
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ContentShown(a));
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 0);
    EXPECT_FALSE(GameUIPanelsManager::IsAnyPanelActive());
    EXPECT_EQ(log, (std::vector<std::string>{"any", "all"}));
}

TEST_F(PanelsTest, PopupsInactiveObjectsAndDestroyedPanels) {
    PopupPanel* popup = Panel<PopupPanel>("popup");
    popup->Show();
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 0);  // popups are not counted
    EXPECT_TRUE(log.empty());

    // Show is refused while the panel's own object is inactive, so the count does not include a
    // panel that cannot be seen.
    GameUIPanel* off = Panel("off");
    off->sceneObject().SetActive(false);
    off->Show();
    EXPECT_FALSE(off->IsActive());
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 0);

    GameUIPanel* gone = Panel("gone");
    gone->Show();
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 1);
    // Destroying an open panel has to give back its share of the count, which would otherwise stay
    // at 1 with no panel left to hide.
    app.Destroy(&gone->sceneObject());
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 0);
}

TEST_F(PanelsTest, AnEventAssetOpensTheConnectedPanelWhileTheConnectorIsEnabled) {
    auto& event = app.assets().Create<PanelEvent>("Shop");
    GameUIPanel* shop = Panel("shop");
    // Only the event is handed over; the connector has to find the panel on the object they share.
    auto* connector = shop->sceneObject().AddComponentWith<UIPanelEventConnector>(
        [&](UIPanelEventConnector& c) { c.panelEvent = &event; });
    event.Show();
    EXPECT_TRUE(shop->IsActive());
    event.Hide();
    EXPECT_FALSE(shop->IsActive());

    // The event asset goes on existing, so a disabled connector must drop both listeners or Show
    // would still open the panel.
    connector->SetEnabled(false);
    EXPECT_FALSE(event.HasShowListener());
    EXPECT_FALSE(event.HasHideListener());
    event.Show();
    EXPECT_FALSE(shop->IsActive());
}

TEST_F(PanelsTest, TappingToStartHidesTheStartPanelAndOpensTheGamePlayPanel) {
    auto& start = app.assets().Create<frame::GameStartEvent>("GameStartEvent");
    // Neither panel is given the start event directly. It is set on the manager, and the tap
    // reaches the game-play panel by way of it.
    scene.CreateObject("events")->AddComponentWith<frame::GameEventsManager>(
        [&](frame::GameEventsManager& m) { m.gameStartEvent = &start; });
    StartPanel::ShowPanel();  // no instance yet: nothing happens
    StartPanel* startPanel = Panel<StartPanel>("start");
    GamePlayPanel* play = Panel<GamePlayPanel>("play");
    EXPECT_EQ(StartPanel::Instance(), startPanel);
    EXPECT_EQ(GamePlayPanel::Instance(), play);
    StartPanel::ShowPanel();
    app.Frame(0.02f);  // the game-play panel listens once first activated
    EXPECT_FALSE(play->IsActive());

    startPanel->TapToStart();
    EXPECT_FALSE(startPanel->IsActive());
    EXPECT_TRUE(play->IsActive());
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 1);
    // The count went 1 -> 0 -> 1 across the tap.
    EXPECT_EQ(log, (std::vector<std::string>{"any", "all", "any"}));

    // The panel is destroyed while open, so both the instance pointer and the count of 1 have to
    // be cleared.
    app.Destroy(&play->sceneObject());
    EXPECT_EQ(GamePlayPanel::Instance(), nullptr);
    GamePlayPanel::ShowPanel();  // a no-op again
    EXPECT_EQ(GameUIPanelsManager::ActivePanels(), 0);
}

}  // namespace

}  // namespace panels_test

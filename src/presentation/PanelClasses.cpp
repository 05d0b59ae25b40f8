/*
 * Adds the interface's screens, panels, tabs and text helpers to the global class registry. It
 * first registers the engine's interface classes and ends with the settings classes, which have a
 * registration function of their own.
 */
#include "presentation/PanelClasses.h"

#include "platform/core/CallListCodec.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiClasses.h"
#include "presentation/GamePlayPanel.h"
#include "presentation/GameUIPanel.h"
#include "presentation/PanelEvent.h"
#include "presentation/RandomTextSetter.h"
#include "presentation/StartPanel.h"
#include "presentation/TabButton.h"
#include "presentation/TabManager.h"
#include "presentation/TextAnimation.h"
#include "presentation/UIPanelEventConnector.h"
#include "presentation/UIScreen.h"
#include "presentation/settings/SettingsClasses.h"

namespace bistro::presentation {

void RegisterPanelClasses() {
    platform::RegisterUiClasses();
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<UIScreen>();
    // StartPanel and GamePlayPanel call this class's Describe from their own, so its content, Show
    // and Hide are described for them too.
    r.AddComponent<GameUIPanel>();
    r.AddComponent<StartPanel>();
    r.AddComponent<GamePlayPanel>();
    // An asset, not a component: it sits on no object.
    r.AddAsset<PanelEvent>();
    r.AddComponent<UIPanelEventConnector>();
    r.AddComponent<TabButton>();
    r.AddComponent<TabManager>();
    r.AddComponent<TextAnimation>();
    r.AddComponent<RandomTextSetter>();
    RegisterSettingsClasses();
}

}  // namespace bistro::presentation

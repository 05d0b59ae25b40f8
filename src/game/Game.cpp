/*
 * Brings the game up and checks its data, two paths that share one class registration step.
 * Starting goes from StartGame through PrepareGame, which registers classes, then the data scenes,
 * then the start hooks, before scene 0 is loaded. Checking goes through CheckGameData, which takes
 * a folder instead of an Application and runs the id and reader checks once the general data check
 * has passed. Failures on the start path come back as a Status, those on the checking path as text
 * lines.
 */
#include "game/Game.h"

#include <cstdlib>

#include "ads/AdsClasses.h"
#include "autoplay/AutoplayClasses.h"
#include "characters/CharactersClasses.h"
#include "characters/HumanoidClasses.h"
#include "characters/InputCamerasClasses.h"
#include "customers/CustomerFlowClasses.h"
#include "customers/CustomersClasses.h"
#include "economy/EconomyClasses.h"
#include "engagement/EngagementClasses.h"
#include "frame/events/FrameEventClasses.h"
#include "frame/loading/FrameLoadingClasses.h"
#include "frame/scheduling/FrameSchedulingClasses.h"
#include "frame/upgrades/FrameUpgradeClasses.h"
#include "frenzy/FrenzyClasses.h"
#include "game/RemoteReadersCheck.h"
#include "game/SavedIdsCheck.h"
#include "idle/IdleClasses.h"
#include "items/ItemTransferClasses.h"
#include "items/ItemsClasses.h"
#include "kitchen/KitchenClasses.h"
#include "kitchen/stations/StationClasses.h"
#include "kitchen/supply/SupplyClasses.h"
#include "platform/anim/Animator.h"
#include "platform/data/DataCheck.h"
#include "platform/data/DataScenes.h"
#include "platform/nav/NavClasses.h"
#include "platform/physics/PhysicsClasses.h"
#include "presentation/PanelClasses.h"
#include "presentation/PresentationClasses.h"
#include "progression/ProgressionClasses.h"
#include "progression/UnlockableClasses.h"
#include "progression/UnlockableProgressionClasses.h"
#include "rewarded/RewardedClasses.h"
#include "services/GamingServicesInitializer.h"
#include "services/ServicesClasses.h"
#include "shop/ShopClasses.h"
#include "staff/StaffClasses.h"
#include "worlds/WorldsClasses.h"

namespace bistro::game {

using namespace bistro::platform;

// Both starting and checking depend on this list, so a new subsystem's register function has to be
// called here to be known to either. A process may run both paths, hence the need for repeated
// calls to be harmless.
void RegisterAllClasses() {
    platform::RegisterPhysicsClasses();
    platform::RegisterAnimationClasses();
    platform::RegisterNavClasses();
    frame::RegisterFrameEventClasses();
    frame::RegisterFrameSchedulingClasses();
    frame::RegisterFrameLoadingClasses();
    frame::RegisterFrameUpgradeClasses();
    progression::RegisterProgressionClasses();
    progression::RegisterUnlockableClasses();
    progression::RegisterUnlockableProgressionClasses();
    items::RegisterItemsClasses();
    economy::RegisterEconomyClasses();
    items::RegisterItemTransferClasses();
    characters::RegisterCharactersClasses();
    characters::RegisterInputCamerasClasses();
    characters::RegisterHumanoidClasses();
    customers::RegisterCustomersClasses();
    customers::RegisterCustomerFlowClasses();
    kitchen::RegisterKitchenClasses();
    kitchen::RegisterStationClasses();
    kitchen::RegisterSupplyClasses();
    staff::RegisterStaffClasses();
    presentation::RegisterPresentationClasses();
    presentation::RegisterPanelClasses();
    frenzy::RegisterFrenzyClasses();
    services::RegisterServicesClasses();
    ads::RegisterAdsClasses();
    rewarded::RegisterRewardedClasses();
    shop::RegisterShopClasses();
    idle::RegisterIdleClasses();
    worlds::RegisterWorldsClasses();
    engagement::RegisterEngagementClasses();
    autoplay::RegisterAutoplayClasses();
}

// A failure in the scene list returns before a hook is added. Unlike class registration, the hooks
// are added again on each successful call, so call this once per Application.
Status PrepareGame(Application& app) {
    RegisterAllClasses();
    if (Status st = RegisterDataScenes(app); !st.ok()) return st;
    frame::AddStartHooks(app);
    services::AddServicesStartHooks(app);
    shop::AddShopStartHooks(app);
    idle::AddIdleStartHooks(app);
    return Status::Ok();
}

// An error from PrepareGame is passed on unchanged; a false result from LoadScene carries no text,
// so it gets its own message here.
Status StartGame(Application& app) {
    if (Status st = PrepareGame(app); !st.ok()) return st;
    if (!app.LoadScene(0)) return Error{"the boot scene did not load"};
    return Status::Ok();
}

std::vector<std::string> CheckGameData(const std::filesystem::path& dataDir,
                                       std::vector<std::string>* warnings) {
    RegisterAllClasses();
    std::vector<std::string> errors = CheckData(dataDir);
    std::error_code ec;
    // The id and reader checks read the loaded data: with a file refused, every id it holds
    // would read as gone. The refused file's own line is the one to mend first.
    if (!errors.empty() || !std::filesystem::is_directory(dataDir, ec)) return errors;
    // Collected locally so that both checks can run when the caller passes no warnings list.
    // CheckSavedIds may still add to errors, while CheckRemoteReaders can only warn.
    std::vector<std::string> found;
    CheckSavedIds(dataDir, errors, found);
    CheckRemoteReaders(dataDir, found);
    if (warnings) warnings->insert(warnings->end(), found.begin(), found.end());
    return errors;
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset, so the build's folder is used instead of
    // an empty path. The null test has to come before the dereference.
    if (const char* env = std::getenv("BISTRO_DATA_DIR"); env && *env) return env;
    return BISTRO_DATA_DIR;
}

}  // namespace bistro::game

/*
 * Fills the global class registry with the economy's types, group by group: data assets and stored
 * records, managers, world and flying objects, then displays. Each type goes in through AddAsset,
 * Record or AddComponent according to its role, given as a template argument alone, with no name
 * or field list here. The interface classes come last, through their own registration function.
 */
#include "economy/EconomyClasses.h"

#include "economy/FakeResourceManager.h"
#include "economy/FlyingObject.h"
#include "economy/FlyingObjectUI.h"
#include "economy/FlyingResource.h"
#include "economy/FlyingResourceWithText.h"
#include "economy/ListHolder.h"
#include "economy/PickupGraphics.h"
#include "economy/ResourceAdder.h"
#include "economy/ResourceInfoDatabase.h"
#include "economy/ResourceInfo_Cash.h"
#include "economy/ResourceInfo_Generic.h"
#include "economy/ResourceManager.h"
#include "economy/ResourceOffloader.h"
#include "economy/ResourcePack.h"
#include "economy/ResourceStack.h"
#include "economy/ResourceSystemSaveTransferManager.h"
#include "economy/ScriptableResourceManager.h"
#include "economy/ScriptableResourceManagerSetter.h"
#include "economy/display/CashUIManager.h"
#include "economy/display/ResourceDisplayer.h"
#include "economy/display/ResourceDisplayerCashIconOverrider.h"
#include "economy/display/ResourcesDisplayer.h"
#include "platform/anim/AnimationCurveCodec.h"
#include "platform/core/MathCodecs.h"
#include "platform/core/Reflection.h"
#include "platform/ui/UiClasses.h"

namespace bistro::economy {

void RegisterEconomyClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();

    // ResourceInfo, the common base, is left out because its pure virtual members make it
    // impossible to instantiate; a new concrete kind needs a line of its own.
    r.AddAsset<ResourceInfo_Generic>();
    r.AddAsset<ResourceInfo_Cash>();
    r.AddAsset<ResourceInfoDatabase>();
    r.AddAsset<ScriptableResourceManager>();
    r.Record<ResourcePack>();
    r.Record<SerializableResourcePack>();
    // Each instantiation of the ListHolder template is a separate type, so each one is recorded
    // separately through its alias.
    r.Record<ListHolder_SerializableResourcePack>();
    r.Record<ListHolder_String>();

    r.AddComponent<ResourceManager>();
    r.AddComponent<ScriptableResourceManagerSetter>();
    r.AddComponent<ResourceSystemSaveTransferManager>();
    r.AddComponent<FakeResourceManager>();

    r.AddComponent<PickupGraphics>();
    r.AddComponent<ResourceStack>();
    r.AddComponent<ResourceOffloader>();
    r.AddComponent<ResourceAdder>();
    // PooledFlight, which the flying types derive from, has no entry: its Step is pure virtual, so
    // no object of exactly that class can exist.
    r.AddComponent<FlyingObject>();
    r.AddComponent<FlyingObjectUI>();
    r.AddComponent<FlyingResource>();
    r.AddComponent<FlyingResourceWithText>();

    r.AddComponent<ResourceDisplayer>();
    r.AddComponent<ResourcesDisplayer>();
    r.AddComponent<ResourceDisplayerCashIconOverrider>();
    r.AddComponent<CashUIManager>();
    // The parts of a flying icon: pools copy only registered components.
    platform::RegisterUiClasses();
}

}  // namespace bistro::economy

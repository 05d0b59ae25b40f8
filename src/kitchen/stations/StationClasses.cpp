/*
 * Enters the station kinds in the global class registry, one AddComponent call for each concrete
 * class.
 */
#include "kitchen/stations/StationClasses.h"

#include "kitchen/stations/ChefManagerImpl_Blender.h"
#include "kitchen/stations/ChefManagerImpl_ChoppingBoard.h"
#include "kitchen/stations/ChefManagerImpl_DoughRoller.h"
#include "kitchen/stations/ChefManagerImpl_DoughThrower.h"
#include "kitchen/stations/ChefManagerImpl_Frier.h"
#include "kitchen/stations/ChefManagerImpl_Mixer.h"
#include "kitchen/stations/ChefManagerImpl_Oven.h"
#include "kitchen/stations/ChefManagerImpl_PizzaMaker.h"
#include "kitchen/stations/ChefManagerImpl_Pot.h"
#include "kitchen/stations/ChefManagerImpl_Roll.h"
#include "kitchen/stations/ChefManagerImpl_SandwichMaker.h"
#include "kitchen/stations/ChefManagerImpl_StirFy.h"
#include "kitchen/stations/ChefManagerImpl_Stove.h"
#include "kitchen/stations/ChefManagerImpl_Torcher.h"
#include "platform/core/Reflection.h"

namespace bistro::kitchen {

// A new station kind needs its include above and a line here. HandToolStation and VesselStation
// are not listed because they have pure virtual methods and cannot be instantiated; only the kinds
// derived from them can. Each class is passed as a template argument, which is why its full header
// is included. The function keeps no state of its own, so a repeated call simply hands the same
// classes to the registry again.
void RegisterStationClasses() {
    platform::ClassRegistry& r = platform::ClassRegistry::Global();
    r.AddComponent<ChefManagerImpl_Blender>();
    r.AddComponent<ChefManagerImpl_ChoppingBoard>();
    r.AddComponent<ChefManagerImpl_DoughRoller>();
    r.AddComponent<ChefManagerImpl_DoughThrower>();
    r.AddComponent<ChefManagerImpl_Frier>();
    r.AddComponent<ChefManagerImpl_Mixer>();
    r.AddComponent<ChefManagerImpl_Oven>();
    r.AddComponent<ChefManagerImpl_PizzaMaker>();
    r.AddComponent<ChefManagerImpl_Pot>();
    r.AddComponent<ChefManagerImpl_Roll>();
    r.AddComponent<ChefManagerImpl_SandwichMaker>();
    r.AddComponent<ChefManagerImpl_StirFy>();
    r.AddComponent<ChefManagerImpl_Stove>();
    r.AddComponent<ChefManagerImpl_Torcher>();
}

}  // namespace bistro::kitchen

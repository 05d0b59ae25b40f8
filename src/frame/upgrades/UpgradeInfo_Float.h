#pragma once
// UpgradeInfo_Float lives with UpgradeInfo_Int: the two differ only in their value type.
#include "frame/upgrades/UpgradeInfo_Int.h"

#pragma once
// UpgradeInfo_Float lives with UpgradeInfo_Int: the two differ only in their value type.
#include "progression/UpgradeInfo_Int.h"

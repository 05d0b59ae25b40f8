/*
 * Moves part of one manager's amount to another per call, once the interval, the pile, the source
 * and the target all allow it.
 */
#include "economy/ResourceOffloader.h"

#include <algorithm>

#include "economy/MathUtil.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace bistro::economy {

int ResourceOffloader::AmountToTake(int present) const {
    if (present <= 0) return 0;
    // At least 1 is taken, so small amounts still run out. With a ratio of 0.1 and 4 units per
    // piece, 100 present gives 10, cut to 8. With 5 per piece, 30 present gives 3, raised to 5,
    // and 3 present are taken whole.
    const int amount =
        std::clamp(MathUtil::RoundToInt(static_cast<double>(offloadRatio) * present), 1, present);
    const ResourceStack* stack = resourceStack.Get();
    if (!stack) return amount;
    const int perPiece = std::max(1, stack->MoneyPerEffect());
    const int whole = amount / perPiece * perPiece;
    if (whole >= perPiece) return whole;
    return present < perPiece ? present : perPiece;
}

bool ResourceOffloader::TryOffloadResource(platform::Component* /*playerHolder*/) {
    const float now = static_cast<float>(app().time().time);
    if (now - lastOffloadTime < offloadInterval) return false;
    ResourceStack* stack = resourceStack.Get();
    if (stack && stack->IsUpdating()) return false;
    ResourceManager* source = resourceManager.Get();
    if (!source) return false;
    const int present = MathUtil::ClampToInt(source->GetResourceCount(resource));
    if (present <= 0) return false;
    ResourceManager* target = TargetResourceManager();
    if (!target) {
        // Taking it would lose the money.
        platform::Log::Warning("ResourceOffloader on \"{}\": the target slot holds no manager",
                               sceneObject().name());
        return false;
    }

    const int taken = AmountToTake(present);
    // Read before the removal, because RemoveResource makes the pile drop pieces from its top and
    // the position would then be that of a lower one.
    const glm::vec3 from = stack ? stack->LastEffectPosition() : transform().position();
    source->RemoveResource(resource, taken);
    target->AddResource(resource, taken, from, false);
    if (vibrationProperties) vibrationProperties->Vibrate();
    lastOffloadTime = now;
    return true;
}

}  // namespace bistro::economy

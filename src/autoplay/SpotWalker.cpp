#include "autoplay/SpotWalker.h"

#include <algorithm>

#include "autoplay/Steering.h"
#include "autoplay/chores/Chore.h"
#include "characters/player/Humanoid_Player.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshQuery.h"
#include "platform/physics/Collider.h"

namespace bistro::autoplay {

using namespace bistro::platform;

void SpotWalker::Carry(Chore& t, const characters::Humanoid_Player& cook, const ChoreContext& ctx) {
    const glm::vec3 cookPos = ctx.cookPos;
    const Collider* body = cook.sceneObject().GetComponent<Collider>();
    const Aabb box =
        body ? body->bounds() : Aabb{cookPos - glm::vec3(0.3f), cookPos + glm::vec3(0.3f)};
    const bool inside = Spots::Inside(t.spot, box);

    if (t.steppingOut) {
        // Out of the volume and back in, so that the station sees the cook arrive.
        if (!inside) {
            t.steppingOut = false;
        } else {
            const glm::vec3 c = (t.spot.volume.min + t.spot.volume.max) * 0.5f;
            glm::vec3 d = cookPos - c;
            d.y = 0;
            if (glm::length(d) < 1e-3f) d = glm::vec3(1, 0, 0);
            const glm::vec3 half = (t.spot.volume.max - t.spot.volume.min) * 0.5f;
            const glm::vec3 out =
                c + glm::normalize(d) * (std::max(half.x, half.z) + kStepOutMetres);
            const auto hit = NavMeshQuery::SamplePosition(
                app_, glm::vec3(out.x, t.spot.point.y, out.z), kStepOutSearchMetres);
            steering_.SetTarget(hit ? hit->position : out, kStepOutToleranceMetres);
            return;
        }
    }
    if (inside) {
        if (t.arrivedAt < 0) t.Arrive(ctx);
        // Standing still is what makes the stations act.
        steering_.ClearTarget();
        if (t.StepOutAndIn(ctx.now)) {
            t.steppingOut = true;
            t.arrivedAt = -1;
        }
        return;
    }
    steering_.SetTarget(t.spot.point, kArriveToleranceMetres);
    // A spot without a volume, or one the mesh does not reach: as near as it gets must do.
    if (!steering_.Arrived()) {
        t.arrivedAt = -1;
    } else if (t.arrivedAt < 0) {
        t.Arrive(ctx);
    }
}

}  // namespace bistro::autoplay
